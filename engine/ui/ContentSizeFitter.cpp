/*
 * Resizes the rect on its own object to the minimum or preferred size LayoutUtility reports, one
 * axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rt = rectTransform();
  // An unconstrained axis leaves before anything is written, so it keeps the size it was given
  // elsewhere.
  if (mode == FitMode::Unconstrained || !rt) return;
  float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Reflect(Fields& f) {
  f("horizontalFit", horizontalFit);
  f("verticalFit", verticalFit);
}

}  // namespace engine
