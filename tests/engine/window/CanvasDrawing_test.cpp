/*
 * Draws UI into a window and reads pixels back to check order, fill, fading, masks and text. The
 * tests build their objects on the fixture's canvas, run a frame to draw them, then sample points;
 * a change made later needs another frame before it shows. Points are in canvas units with y
 * upward, mostly given as offsets from the centre (540, 960), and the chosen ones lie clear of the
 * edges.
 */
#include "engine/window/CanvasDrawing.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

// A 1080 x 1920 overlay canvas drawn in a 540 x 960 window, over a black screen.
class CanvasDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so the tests can use view without
    // checking it.
    if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
  }
  Image* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const Color& color) {
    auto* image = ui.Add<Image>(name, parent, position, size);
    image->SetColor(color);
    return image;
  }
  static Vector2 Centre(Vector2 offset = {}) { return Vector2(540, 960) + offset; }
  // Black is the bare screen, so this means that nothing shows there.
  static bool IsBlack(const Color& c) { return WindowView::Near(c, Color::black); }

  testing::UiFixture ui;
  WindowView view;
};

TEST_F(CanvasDrawingTest, AnImageFillsItsRectInItsColour) {
  Box("blue", nullptr, {}, {400, 200}, Color::blue);
  ui.Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre()), Color::blue));
  // The box reaches 200 across and 100 up from the centre: (190, 90) is just inside its corner,
  // and the next two points are 20 outside.
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({190, 90})), Color::blue));
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre({220, 0}))));
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre({0, 120}))));
}

TEST_F(CanvasDrawingTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  Box("under", nullptr, {}, {400, 400}, Color::red);
  Box("over", nullptr, {100, 0}, {400, 400}, Color::green);
  // Order 5 puts this canvas above the fixture's own, so blue covers red where they meet.
  Canvas* top = ui.AddCanvas("Top", 5);
  Box("on top", top->transform(), {-150, 0}, {100, 100}, Color::blue);
  ui.Frame();
  // Red reaches from -200 to 200 and green from -100 to 300: -150 is red alone, 0 is in both.
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({-150, 150})), Color::red));
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({0, 0})), Color::green));
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({-150, 0})), Color::blue));
}

struct FillCase {
  Image::FillMethod method;
  int origin;
  // Both points lie inside the whole image, so black at one of them means unfilled, not missed.
  Vector2 filled, empty;  // points from the image's centre
};

class CanvasFillTest : public CanvasDrawingTest, public ::testing::WithParamInterface<FillCase> {};

// Half filled: the filled half is drawn, the other is not.
TEST_P(CanvasFillTest, AFilledImageDrawsItsAmount) {
  const FillCase c = GetParam();
  Image* image = Box("bar", nullptr, {}, {400, 400}, Color::white);
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillAmount(0.5f);
  ui.Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre(c.filled)), Color::white));
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre(c.empty))));
}

// As the points show, horizontal origin 0 fills from the left and 1 from the right, vertical 0
// from the bottom, and half a radial turn from origin 0 covers the left half.
INSTANTIATE_TEST_SUITE_P(Methods, CanvasFillTest,
                         ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
                                           FillCase{Image::FillMethod::Horizontal, 1, {100, 0}, {-100, 0}},
                                           FillCase{Image::FillMethod::Vertical, 0, {0, -100}, {0, 100}},
                                           FillCase{Image::FillMethod::Radial360, 0, {-100, 50}, {100, 50}}));

TEST_F(CanvasDrawingTest, CanvasGroupAlphaFadesEverythingBelowIt) {
  auto* group = ui.AddRect("group", nullptr, {}, {1080, 1920})->gameObject()->AddComponent<CanvasGroup>();
  Box("white", group->transform(), {}, {400, 400}, Color::white);
  group->SetAlpha(0.5f);
  ui.Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre()), Color(0.5f, 0.5f, 0.5f)));
  group->SetAlpha(0);
  ui.Frame();
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre())));
}

TEST_F(CanvasDrawingTest, AMaskClipsWhatLiesBelowItToItsShape) {
  Image* window = Box("window", nullptr, {}, {200, 200}, Color::white);
  // The white graphic is hidden, but its shape still clips.
  window->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Box("inside", window->transform(), {}, {800, 800}, Color::red);
  Box("beside", nullptr, {300, 0}, {100, 100}, Color::green);  // after the mask: not clipped
  ui.Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({80, 80})), Color::red));
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre({150, 0}))));   // inside the child, outside the mask
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({300, 0})), Color::green));
}

TEST_F(CanvasDrawingTest, NestedMasksClipToTheirOverlap) {
  Image* outer = Box("outer", nullptr, {-100, 0}, {400, 400}, Color::white);
  outer->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Image* inner = Box("inner", outer->transform(), {200, 0}, {400, 400}, Color::white);
  inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  // The outer mask spans -300 to 100 and the inner, a child offset by 200, spans -100 to 300, so
  // red may show from -100 to 100. The content covers -400 to 600, well past both.
  Box("content", inner->transform(), {}, {1000, 1000}, Color::red);
  ui.Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt(Centre({50, 0})), Color::red));  // in both
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre({-250, 0}))));                    // in the outer only
  EXPECT_TRUE(IsBlack(view.PixelAt(Centre({250, 0}))));                     // in the inner only
}

TEST_F(CanvasDrawingTest, TextIsDrawnInsideItsRectWithItsAlignment) {
  auto* text = ui.Add<Text>("label", nullptr, {}, {800, 200});
  text->SetText("SANDBAG 123");
  text->SetFontSize(90);
  text->SetAlignment(TextAnchor::MiddleLeft);
  ui.Frame();
  auto lit = [](const Color& c) { return c.r > 0.5f; };
  // The text's rect runs from 140 to 940 across and 860 to 1060 up; the two areas take in its
  // ends, either side of the centre.
  const Rect left = Rect(140, 860, 400, 200), right = Rect(560, 860, 400, 200);
  EXPECT_GT(view.ShareIn(left, lit), 0.1f);
  EXPECT_EQ(view.ShareIn(Rect(140, 700, 800, 100), lit), 0.0f);  // below the rect
  // Read before the alignment changes, since view shows the latest frame.
  const float leftShare = view.ShareIn(left, lit), rightShare = view.ShareIn(right, lit);
  text->SetAlignment(TextAnchor::MiddleRight);
  ui.Frame();
  EXPECT_LT(view.ShareIn(left, lit), leftShare);
  EXPECT_GT(view.ShareIn(right, lit), rightShare);
}

TEST_F(CanvasDrawingTest, TextWrapsAtItsRectsWidth) {
  auto* text = ui.Add<Text>("label", nullptr, {}, {300, 600});
  text->SetText("ONE TWO THREE FOUR");
  text->SetFontSize(60);
  text->SetAlignment(TextAnchor::UpperLeft);
  ui.Frame();
  auto lit = [](const Color& c) { return c.r > 0.5f; };
  EXPECT_GT(view.ShareIn(Rect(390, 1000, 300, 260), lit), 0.05f);  // lines below the first
  // The rect spans 390 to 690 across, so a line that failed to wrap would run into this area.
  EXPECT_EQ(view.ShareIn(Rect(700, 660, 380, 600), lit), 0.0f);    // nothing right of the rect
}

}  // namespace
}  // namespace engine
