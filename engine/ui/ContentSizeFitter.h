#pragma once
// Sizes its own rect to what its layout inputs ask for (a text's preferred
// size, a layout group's total), per axis.

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void Reflect(Fields& fields) override;

 private:
  void Fit(int axis);
};

}  // namespace engine
