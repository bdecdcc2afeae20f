/*
 * Checks that a scroll view brings a given row to its top. The request is only noted when made and
 * carried out a frame later, so the row or the content may be gone by then and the move must be
 * dropped. The content hangs from its top edge, where an anchored y of 0 is the top of the list
 * and larger values scroll down.
 */
#include "core/ui/UIScrollViewNevigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ui/CustomEventHandler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "support/UiFixture.h"

namespace {

// A column of rows 100 high, 10 apart below a top padding of 20.
class Column : public ::testing::Test {
 protected:
  Column() {
    auto* view = ui.AddRect("view", nullptr, {}, {400, 600});
    content = ui.AddRect("content", view, {}, {400, 1200});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = 20;
    layout->spacing = 10;
    // Rows must keep their height of 100, or the positions worked out below would not hold.
    layout->childForceExpandHeight = false;
    for (int i = 0; i < 10; ++i) rows.push_back(ui.AddRect("row", content, {}, {400, 100}));
    navigation = view->gameObject()->AddComponent<UIScrollViewNevigation>();
    navigation->content = content;
    // Lets the layout group place the rows, whose positions the navigation reads.
    ui.Frame();
  }
  engine::testing::UiFixture ui;
  engine::RectTransform* content;
  std::vector<engine::RectTransform*> rows;
  UIScrollViewNevigation* navigation;
};

TEST_F(Column, BringsTheItemsRowToTheTopAFrameLater) {
  // The centre of row 5: top padding 20, half a height 50 and five steps of 110 make 620.
  ASSERT_FLOAT_EQ(rows[5]->localPosition().y, -(20 + 50 + 110 * 5));
  // The cast picks the Transform overload; the other test goes through the RectTransform one.
  navigation->NevigateVertical(static_cast<engine::Transform*>(rows[5]));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // At 560 the row's top edge, at 570, stands one spacing below the top of the view.
  ui.Frame();
  // Row d = floor((620 - 20 - 50) / 100) = 5: 10 x 6 + 100 x 5.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 560);
}

TEST_F(Column, AnItemGoneByThenIsLeftAlone) {
  // Asked in a frame's update, the item destroyed in the same frame.
  bool asked = false;
  // The request and the destruction happen in one update, so the row is already gone when the
  // delayed step runs. The flag keeps later frames from using the dead pointer in rows.
  content->gameObject()->AddComponent<CustomEventHandler>()->update = [&] {
    if (asked) return;
    asked = true;
    navigation->NevigateVertical(rows[5]);
    engine::Object::Destroy(rows[5]->gameObject());
  };
  ui.Frames(3);
  ASSERT_TRUE(asked);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // The cast is needed to choose an overload, as a bare nullptr would fit both.
  navigation->NevigateVertical(static_cast<engine::RectTransform*>(nullptr));
  // Now the row is alive but there is no content to move.
  navigation->content = nullptr;
  navigation->NevigateVertical(rows[6]);
  ui.Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

}  // namespace
