#pragma once
// Base of the layout groups: places the active children of its object
// inside its rect less the padding, aligned by `childAlignment`, and tells
// its own parent how much room that takes.

#include <vector>

#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine {

// Space kept free inside a rect, in its units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Reflect(Fields& f);
};

class LayoutGroup : public LayoutController, public LayoutInput {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  void CalculateLayoutInputHorizontal() override;
  void Reflect(Fields& fields) override;

 protected:
  // Active children that take part in the layout, in sibling order; gathered by CalculateLayoutInputHorizontal.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // 0 at the start of the axis (left, top), 1 at its end.
  float GetAlignmentOnAxis(int axis) const;
  // Where a block of `requiredSpaceWithoutPadding` starts along the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child `pos` in from the left or top edge; with `size` >= 0 also sizes it.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
  float paddingAlong(int axis) const {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  }

 private:
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine
