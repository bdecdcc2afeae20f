/*
 * Checks how the phone's screen is scaled and centred in a window, and how points and rects are
 * carried between the two.
 */
#include "engine/window/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
  int windowWidth, windowHeight;
  float scale, left, bottom;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

// The phone's 1080 x 1920 screen in windows of the same shape, wider and taller.
TEST_P(LetterboxFit, KeepsTheScreensShapeCentred) {
  const FitCase c = GetParam();
  const Letterbox box = Letterbox::Fit(1080, 1920, c.windowWidth, c.windowHeight);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.left, c.left);
  EXPECT_FLOAT_EQ(box.bottom, c.bottom);
}

// The smaller ratio decides the scale: for 740 x 960 it is 960 / 1920 = 0.5, the picture is 540
// wide, and (740 - 540) / 2 = 100 is left on each side.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{540, 960, 0.5f, 0, 0}, FitCase{1080, 1920, 1, 0, 0},
                                           FitCase{740, 960, 0.5f, 100, 0}, FitCase{540, 1160, 0.5f, 0, 100}));

// Window y counts down from the top, so (640, 0) is the upper right: (640 - 100) / 0.5 = 1080 and
// (960 - 0) / 0.5 = 1920. A point on the left bar gets a negative x: (50 - 100) / 0.5 = -100.
TEST(Letterbox, WindowPointsMapOntoTheScreenFromItsLowerLeftCorner) {
  const Letterbox box = Letterbox::Fit(1080, 1920, 740, 960);  // bars of 100 pixels left and right
  EXPECT_EQ(box.WindowToScreen(100, 960), Vector2(0, 0));
  EXPECT_EQ(box.WindowToScreen(640, 0), Vector2(1080, 1920));
  EXPECT_EQ(box.WindowToScreen(370, 480), Vector2(540, 960));
  EXPECT_FALSE(box.Contains(box.WindowToScreen(50, 480)));  // on a bar
  EXPECT_TRUE(box.Contains(box.WindowToScreen(370, 480)));
  const Rect viewport = box.ScreenToViewport(Rect(0, 0, 1080, 1920));
  EXPECT_EQ(viewport, Rect(100, 0, 540, 960));
}

}  // namespace
}  // namespace engine
