#pragma once
// Sizes set by hand for a layout group's child, overriding what its graphics
// ask for. -1 leaves a size to the other inputs.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class LayoutElement : public Behaviour, public LayoutInput {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  void Reflect(Fields& fields) override;
};

}  // namespace engine
