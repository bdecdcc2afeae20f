/*
 * Checks the scale factor for several screen sizes and match modes on a scaler whose reference
 * size is left at its default, which the expected factors put at 1080 x 1920.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CanvasScaling, FactorsForTheReferenceWidth) {
  CanvasScaler scaler;
  // At 2160 x 1920 the width ratio is 2 and the height ratio 1. Expand takes the smaller, Shrink
  // the larger, and a match of 0.5 their geometric mean, sqrt(2 * 1).
  struct Case {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match, factor;
  } cases[] = {
      {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {720, 1280, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 720.0f / 1080},
      {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},  // tall phone: width decides
      {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
      {2160, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},
      {2160, 1920, CanvasScaler::ScreenMatchMode::Expand, 0, 1},
      {2160, 1920, CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.factor, 1e-5f);
  }
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 1.5f;
  // The screen size plays no part in this mode; matching the width would give 0.667.
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(720, 1280), 1.5f);
}

}  // namespace
}  // namespace engine
