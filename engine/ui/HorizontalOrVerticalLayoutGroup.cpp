/*
 * Measures and places children in one line, for rows and columns alike. CalcAlongAxis folds the
 * children's sizes into totals for the group, and SetChildrenAlongAxis later reads those totals
 * back to share out the real size, so an axis must be measured before it is laid out. Both take
 * their figures from GetChildSizes and treat the axis across the line separately.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes s{};
  if (control) {
    s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
         LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    // An uncontrolled child counts as rigid: its own size is both minimum and preferred.
    s = {child.sizeDelta()[axis], child.sizeDelta()[axis], 0};
  }
  // Force expand gives even an uncontrolled child a share of spare room; its slot grows, not the
  // child.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = paddingAlong(axis);
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // True across the line: axis 1 for a row, axis 0 for a column. There the largest child decides,
  // while along the line sizes add up.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren()) {
    ChildSizes s = GetChildSizes(*child, axis);
    if (alongOtherAxis) {
      totalMin = std::max(s.min + pad, totalMin);
      totalPreferred = std::max(s.preferred + pad, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  if (!alongOtherAxis && !rectChildren().empty()) {
    // The loop added a spacing after each child, including the last. Three children of 100 with
    // spacing 10 and padding 20 total 20 + 330 - 10 = 340.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform()->rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  if (alongOtherAxis) {
    float inner = size - paddingAlong(axis);
    for (RectTransform* child : rectChildren()) {
      ChildSizes s = GetChildSizes(*child, axis);
      // With size 200 and padding 20, a child of minimum 50 and preferred 100 gets 100, or 180 if
      // flexible. The minimum wins even when it overflows the group.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : std::max(s.preferred, s.min));
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // Nothing can absorb the surplus, so the whole block is aligned instead. The padding is
      // taken off because the total includes it.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingAlong(axis));
    } else {
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise children shrink together: two of minimum 50 and
  // preferred 100 with spacing 10 total 110 and 210, so a size of 160 gives a factor of 0.5 and 75
  // each.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : rectChildren()) {
    ChildSizes s = GetChildSizes(*child, axis);
    float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
    }
    // Advances by the slot, not the child's own size, so uncontrolled children keep the same
    // slots.
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Reflect(Fields& f) {
  LayoutGroup::Reflect(f);
  f("spacing", spacing);
  f("childForceExpandWidth", childForceExpandWidth);
  f("childForceExpandHeight", childForceExpandHeight);
  f("childControlWidth", childControlWidth);
  f("childControlHeight", childControlHeight);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base pass runs before CalcAlongAxis reads rectChildren(); the vertical pass goes straight
  // to CalcAlongAxis.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

}  // namespace engine
