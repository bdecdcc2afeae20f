#pragma once
// Sets the scale factor of the root canvas beside it from the screen size,
// so layouts made for a reference resolution fit any screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;                    // ConstantPixelSize
  Vector2 referenceResolution{1080, 1920};  // pixels the layouts were made for
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

  float ComputeScaleFactor(int screenWidth, int screenHeight) const;

  void OnEnable() override { RefitCanvas(); }
  void OnDisable() override { RefitCanvas(); }
  void Reflect(Fields& fields) override;

 private:
  void RefitCanvas() const;
};

}  // namespace engine
