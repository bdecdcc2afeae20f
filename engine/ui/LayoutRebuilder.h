#pragma once
// Components that size or place rect transforms (layout groups, size
// fitters), and the pass that runs them: inputs bottom-up, then sizes
// top-down, first for widths and then for heights, so a height can depend on
// a width just laid out. The canvas update runs the pass every frame.

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class LayoutController : public Behaviour {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  RectTransform* rectTransform() const;
  void OnEnable() override;
  void OnDisable() override;
};

class LayoutRebuilder {
 public:
  // Lays out every enabled controller.
  static void RebuildAll();
};

}  // namespace engine
