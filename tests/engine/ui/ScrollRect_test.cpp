/*
 * Scrolls a tall column by code and by simulated drags, and checks where the content comes to
 * rest. Drag plays a press, evenly spaced moves and a release through the event system, with a
 * frame after each move so that the motion can build up a velocity. Run then lets time pass for
 * the glide or the spring.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// A 400 x 600 view on a 400 x 1800 column, top edges aligned.
class Scrolling : public ::testing::Test {
 protected:
  Scrolling() {
    scroll = ui.Add<Image>("scroll", nullptr, {}, {400, 600})->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = ui.AddRect("content", scroll->transform(), {}, {400, 1800});
    // Anchors and pivot sit on the top edge, so an anchored y of 0 lines the tops up and a larger
    // y shows lower content. The zero width delta takes the view's 400.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1800});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
  }
  void Drag(float dy, int steps = 4) {
    ui.events().ProcessDown({540, 960});
    for (int i = 1; i <= steps; ++i) {
      ui.events().ProcessMove({540, 960 + dy * static_cast<float>(i) / steps});
      ui.Frame();
    }
    ui.events().ProcessUp({540, 960 + dy});
  }
  UiFixture ui;
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<Vector2> positions;
};

TEST_F(Scrolling, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // The travel is 1800 - 600 = 1200, so position p puts y at (1 - p) * 1200: 0.25 gives 900.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1200);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
  ui.Frame();
  ASSERT_FALSE(positions.empty());
  EXPECT_FLOAT_EQ(positions.back().y, 0.25f);
}

TEST_F(Scrolling, DraggingMovesTheContentAndAFlickCarriesOn) {
  Drag(200);
  float released = content->anchoredPosition().y;
  EXPECT_FLOAT_EQ(released, 150);  // follows the finger from where the drag began, 50 in
  EXPECT_GT(scroll->velocity().y, 0);
  ui.Run(0.2f);
  EXPECT_GT(content->anchoredPosition().y, released);
  ui.Run(5);
  EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(Scrolling, PulledPastTheEdgeItSpringsBack) {
  Drag(-300);  // down past the top: the rubber band gives less than the finger moved
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);
  ui.Run(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Clamped has no rubber band, so the result is exact without waiting.
  Drag(-300);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(Scrolling, ContentSmallerThanTheViewStaysPut) {
  content->SetSizeDelta({0, 300});
  // 300 of content in 600 of view leaves nothing to scroll.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Drag(100);
  ui.Run(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
}  // namespace engine
