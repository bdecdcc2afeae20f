/*
 * Checks how anchors, pivot, anchored position and size delta become world corners, and how these
 * follow parent changes, canvas scaling, reparenting and copying. Most tests place a child in a
 * shared parent rect of known corners and compare with positions worked out by hand. Corners are
 * read straight after a setter, without running a frame; only a screen size change needs a canvas
 * update first.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/io/Template.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// World corners are the result of several float steps, so they are compared within a thousandth of
// a unit.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A 400 x 200 parent centred on the 1080 x 1920 screen: its corners are (340, 860) and (740, 1060).
class RectLayout : public ::testing::Test {
 protected:
  UiFixture ui;
  // Declared after ui because its initialiser uses it; members are initialised in declaration
  // order.
  RectTransform* parent = ui.AddRect("parent", nullptr, {}, {400, 200});
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 bottomLeft, topRight;  // world corners expected
};

TEST_F(RectLayout, AnchorsPivotsAndOffsetsPlaceTheCorners) {
  // The rect's size is the anchor span plus sizeDelta. For the stretched case that is (400 - 40,
  // 200 - 20) = 360 x 180, centred on (540, 960), so it runs from (360, 870) to (720, 1050).
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
      {"bottom-left corner, pivot at its own corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {350, 880},
       {450, 930}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {630, 990}, {730, 1040}},
      {"stretched, inset by a negative size",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {360, 870},
       {720, 1050}},
      {"stretched across, fixed height at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 30},
       {340, 1030},
       {740, 1060}},
      {"pivot moves the rect around the anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 1},
       {0, 0},
       {100, 50},
       {540, 910},
       {640, 960}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child = ui.AddRect(c.name, parent);
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    auto corners = child->GetWorldCorners();
    // Corners run clockwise from the bottom left: 0 bottom-left, 1 top-left, 2 top-right, 3
    // bottom-right.
    ExpectNear(corners[0], Vector3(c.bottomLeft.x, c.bottomLeft.y, 0));
    ExpectNear(corners[2], Vector3(c.topRight.x, c.topRight.y, 0));
    ExpectNear(corners[1], Vector3(c.bottomLeft.x, c.topRight.y, 0));
    ExpectNear(corners[3], Vector3(c.topRight.x, c.bottomLeft.y, 0));
    EXPECT_NEAR(child->rect().width, c.topRight.x - c.bottomLeft.x, 1e-3f);
    // The position must read back exactly as set, whatever anchors and pivot it was combined with.
    EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectLayout, OffsetsAreTheCornersFromTheirAnchors) {
  RectTransform* child = ui.AddRect("child", parent);
  child->StretchToParent();
  EXPECT_EQ(child->offsetMin(), Vector2::zero);
  EXPECT_EQ(child->offsetMax(), Vector2::zero);
  EXPECT_EQ(child->rect().size(), Vector2(400, 200));

  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
  // The size delta is offsetMax minus offsetMin: (-30 - 10, -40 - 20) = (-40, -60).
  EXPECT_EQ(child->sizeDelta(), Vector2(-40, -60));
  // The parent's corners plus the offsets: (340 + 10, 860 + 20) and, below, (740 - 30, 1060 - 40).
  ExpectNear(child->GetWorldCorners()[0], {350, 880, 0});
  ExpectNear(child->GetWorldCorners()[2], {710, 1020, 0});
}

TEST_F(RectLayout, NestedStretchFollowsTheParentAndKeepsAnchoredPositions) {
  RectTransform* middle = ui.AddRect("middle", parent);
  middle->StretchToParent();
  middle->SetOffsetMin({10, 10});
  middle->SetOffsetMax({-10, -10});
  RectTransform* inner = ui.AddRect("inner", middle);
  inner->StretchToParent();
  RectTransform* badge = ui.AddRect("badge", middle, {}, {20, 20});
  badge->SetAnchorMin({0, 1});
  badge->SetAnchorMax({0, 1});
  badge->SetAnchoredPosition({15, -15});

  // Only the outermost rect is resized; the two levels below must follow on their own. The
  // stretched ones keep their insets, so the innermost becomes 600 - 20 by 300 - 20.
  parent->SetSizeDelta({600, 300});

  EXPECT_EQ(inner->rect().size(), Vector2(580, 280));
  EXPECT_EQ(badge->anchoredPosition(), Vector2(15, -15));
  // The badge stays 15 in from the middle rect's top-left corner: (240 + 10 + 15, 810 + 300 - 10 - 15).
  EXPECT_EQ(UiFixture::CentreOf(badge), Vector2(265, 1085));
}

TEST(RectLayoutScaled, WorldCornersUnderAScaledCanvasAreScreenPixels) {
  UiFixture ui(2160, 3840);  // twice the 1080-wide reference
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2);
  EXPECT_EQ(ui.canvas->rectTransform()->rect().size(), Vector2(1080, 1920));
  RectTransform* child = ui.AddRect("child", nullptr, {50, 0}, {100, 100});
  // In canvas units the child spans x 540 to 640 and y 910 to 1010. The scale of 2 doubles these
  // into pixels.
  auto corners = child->GetWorldCorners();
  ExpectNear(corners[0], {1080, 1820, 0});
  ExpectNear(corners[2], {1280, 2020, 0});

  Screen::Set(1080, 1920);
  // The canvas works out its scale during an update, so the new screen size shows in the corners
  // only after this.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1);
  ExpectNear(child->GetWorldCorners()[0], {540, 910, 0});
}

TEST_F(RectLayout, ReparentingKeepsWorldPoseOrAnchoredPositionAsAsked) {
  RectTransform* other = ui.AddRect("other", nullptr, {200, 300}, {100, 100});
  RectTransform* child = ui.AddRect("child", parent, {30, 40}, {10, 10});
  Vector2 before = UiFixture::CentreOf(child);
  // With true the world place is kept, so the anchored position has to be recalculated for the new
  // parent.
  child->SetParent(other, true);
  EXPECT_EQ(UiFixture::CentreOf(child), before);

  child->SetParent(parent, false);
  // This is the value from the previous move, kept unchanged by false: the child's centre (570,
  // 1000) minus the other rect's centre (740, 1260).
  EXPECT_EQ(child->anchoredPosition(), Vector2(-170, -260));
  child->SetAnchoredPosition({30, 40});
  child->SetParent(other, false);
  EXPECT_EQ(child->anchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(UiFixture::CentreOf(child), Vector2(540 + 200 + 30, 960 + 300 + 40));
}

TEST_F(RectLayout, TemplatesAndCopiesResolveInTheParentTheyLandIn) {
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {
      "name": "Panel",
      "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
                    "pivot": [0.5, 0], "anchoredPosition": [0, 12], "sizeDelta": [-20, 80]}},
      "children": [{"name": "Icon", "transform": {"type": "RectTransform", "fields": {
                    "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [20, 20]}}}]}})",
                             "Panel");
  ASSERT_NE(tpl, nullptr);
  // The template's rect has no parent size to stretch across; its 380 width appears only in the
  // parent it is copied into, as 400 - 20.
  GameObject* copy = Object::Instantiate(tpl->root(), parent);
  auto* rt = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->rect().size(), Vector2(380, 80));
  // The panel hangs from the parent's bottom edge: y is 860 + 12 = 872, and x is 540 - 190 = 350.
  ExpectNear(rt->GetWorldCorners()[0], {350, 872, 0});
  auto* icon = dynamic_cast<RectTransform*>(rt->Find("Icon"));
  // The panel's top-right corner is (730, 952), and the icon's centre lies 10 in from it on both
  // axes.
  EXPECT_EQ(UiFixture::CentreOf(icon), Vector2(720, 942));

  // Copying a copy must carry the anchored position over as it is, not derive it again from the
  // world place.
  GameObject* second = Object::Instantiate(copy, parent);
  EXPECT_EQ(dynamic_cast<RectTransform*>(second->transform())->anchoredPosition(), Vector2(0, 12));
}

TEST_F(RectLayout, SizeWithCurrentAnchorsAndEdgeInsets) {
  RectTransform* child = ui.AddRect("child", parent);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0.5f, 1});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  EXPECT_FLOAT_EQ(child->rect().width, 150);
  // The anchors span half the parent's width, 200, so a width of 150 needs a size delta of 150 -
  // 200 = -50.
  EXPECT_FLOAT_EQ(child->sizeDelta().x, -50);

  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
  // The top edge lies 20 below the parent's: 1060 - 20 = 1040. The corner's own x is passed back
  // in, so only its height is really tested.
  ExpectNear(child->GetWorldCorners()[2], {child->GetWorldCorners()[2].x, 1040, 0});
  EXPECT_FLOAT_EQ(child->rect().height, 60);
}

}  // namespace
}  // namespace engine
