/*
 * Checks where vertical, horizontal and grid layout groups put their children and how large they
 * make them. Each test builds a parent with a group and some children, runs a frame so the layout
 * pass happens, and compares top-left corners measured from the parent's own. Settings are changed
 * through plain fields, and the next frame applies them.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Top-left corner of a child in its parent's rect, y downwards from the top.
Vector2 TopLeftIn(const RectTransform* parent, const RectTransform* child) {
  // Corner 1 is the top-left one. World y grows upwards, so the y difference is taken the other
  // way round to count downwards.
  auto c = child->GetWorldCorners();
  auto p = parent->GetWorldCorners();
  return {c[1].x - p[1].x, p[1].y - c[1].y};
}

TEST(LayoutGroups, VerticalStacksChildrenWithPaddingAndSpacing) {
  UiFixture ui;
  RectTransform* list = ui.AddRect("list", nullptr, {}, {300, 800});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the children start 10 in and 20 down, and are 300 - 10
  // - 10 = 280 wide.
  group->padding = {10, 10, 20, 0};
  group->spacing = 5;
  group->childForceExpandHeight = false;
  group->childControlWidth = true;
  RectTransform* a = ui.AddRect("a", list, {}, {50, 100});
  RectTransform* hidden = ui.AddRect("hidden", list, {}, {50, 100});
  hidden->gameObject()->SetActive(false);
  RectTransform* b = ui.AddRect("b", list, {}, {50, 60});
  b->gameObject()->AddComponent<LayoutElement>()->preferredWidthValue = 120;
  RectTransform* free = ui.AddRect("free", list, {}, {10, 10});
  free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  ui.Frame();

  EXPECT_EQ(TopLeftIn(list, a), Vector2(10, 20));
  // 20 padding + 100 for the first child + 5 spacing = 125. The inactive child takes neither
  // height nor spacing; counted, it would push this one to 230.
  EXPECT_EQ(TopLeftIn(list, b), Vector2(10, 125));
  EXPECT_FLOAT_EQ(a->rect().width, 280);  // stretched: force expand width
  // The preferred width of 120 does not hold the child back, since forced expansion hands it the
  // full inner width.
  EXPECT_FLOAT_EQ(b->rect().width, 280);
  EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 100 + 5 + 60);
  // An ignored child is neither moved nor counted in the preferred height.
  EXPECT_EQ(UiFixture::CentreOf(free), UiFixture::CentreOf(list));

  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  ui.Frame();
  // The fitter applies the group's preferred height, 20 + 100 + 5 + 60 = 185, in place of the 800
  // set at the start.
  EXPECT_FLOAT_EQ(list->rect().height, 185);
}

TEST(LayoutGroups, HorizontalAlignsTheRowInTheMiddle) {
  UiFixture ui;
  RectTransform* row = ui.AddRect("row", nullptr, {}, {500, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  RectTransform* a = ui.AddRect("a", row, {}, {100, 40});
  RectTransform* b = ui.AddRect("b", row, {}, {100, 40});
  ui.Frame();
  // The row needs 100 + 10 + 100 = 210 of 500, leaving 145 on each side; the second child starts
  // at 145 + 110 = 255. Vertically (100 - 40) / 2 = 30.
  EXPECT_EQ(TopLeftIn(row, a), Vector2(145, 30));
  EXPECT_EQ(TopLeftIn(row, b), Vector2(255, 30));
}

TEST(LayoutGroups, GridFillsRowsFromTheStartCorner) {
  UiFixture ui;
  RectTransform* page = ui.AddRect("page", nullptr, {}, {700, 700});
  auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 150};
  grid->spacing = {20, 10};
  grid->padding = {5, 5, 5, 5};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(ui.AddRect("cell" + std::to_string(i), page, {}, {10, 10}));
  ui.Frame();
  EXPECT_EQ(TopLeftIn(page, cells[0]), Vector2(5, 5));
  // Two steps of cell plus spacing after the padding: 5 + 2 * 220 = 445. The fourth cell wraps to
  // the next row, at 5 + 150 + 10 = 165.
  EXPECT_EQ(TopLeftIn(page, cells[2]), Vector2(445, 5));
  EXPECT_EQ(TopLeftIn(page, cells[3]), Vector2(5, 165));
  EXPECT_EQ(cells[5]->rect().size(), Vector2(200, 150));
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 10 + 2 * 150 + 10);

  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  ui.Frame();
  // Filling from the right puts the first cell where the third one was.
  EXPECT_EQ(TopLeftIn(page, cells[0]), Vector2(445, 5));

  // The column count now comes from the width: three cells need 640 with their spacing, a fourth
  // would need 860, so the rows break as before.
  grid->constraint = GridLayoutGroup::Constraint::Flexible;
  grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
  ui.Frame();  // three 220-wide columns fit in 690
  EXPECT_EQ(TopLeftIn(page, cells[3]), Vector2(5, 165));
}

}  // namespace
}  // namespace engine
