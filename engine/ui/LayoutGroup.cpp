/*
 * Gathers the children a layout group places and supplies the arithmetic to align them. The list
 * is rebuilt by the horizontal input call, so that call must come before anything that reads
 * rectChildren.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Reflect(Fields& f) {
  f("left", left);
  f("right", right);
  f("top", top);
  f("bottom", bottom);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* child : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*rt)) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  // Reads the anchor as row * 3 + column: value 5 is column 2 of row 1, giving 1 across and 0.5
  // down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + paddingAlong(axis);
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - required;
  // A rect 100 wide with padding 10 on each side and a block of 40 leaves a surplus of 40;
  // centred, the block starts at 10 + 20 = 30. A block too large makes the surplus negative and,
  // unless aligned to the start, begins before the padding.
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0) size = child.sizeDelta()[axis];
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Reflect(Fields& f) {
  f("padding", padding);
  f("childAlignment", childAlignment);
}

}  // namespace engine
