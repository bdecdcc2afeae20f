/*
 * Turns a screen size into the one factor a layout is scaled by, either fixed or from the screen's
 * ratios to the reference resolution. Enabling or disabling it hands an active canvas on the same
 * object its scale factor again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // Both ratios must be positive and finite, since the blend below takes their logarithms.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  float byWidth = static_cast<float>(screenWidth) / referenceResolution.x;
  float byHeight = static_cast<float>(screenHeight) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space, so halfway between twice and half as big is 1.
  float t = Mathf::Clamp01(matchWidthOrHeight);
  // Ratios 2 and 0.5 have logs 1 and -1; t = 0.25 blends them to 0.5, and 2^0.5 is about 1.41.
  return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), t));
}

void CanvasScaler::RefitCanvas() const {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas && canvas->isActiveAndEnabled()) canvas->SetScaleFactor(canvas->scaleFactor());
}

void CanvasScaler::Reflect(Fields& f) {
  f("uiScaleMode", uiScaleMode);
  f("scaleFactor", scaleFactor);
  f("referenceResolution", referenceResolution);
  f("screenMatchMode", screenMatchMode);
  f("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
