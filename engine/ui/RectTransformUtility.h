#pragma once
// Screen points against rect transforms. The UI's world space is screen
// pixels (origin bottom-left), seen straight on along +Z.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
 public:
  // The point where the screen ray through `screenPoint` meets the rect's
  // plane, in the rect's local units; false when the rect is edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
  // Whether `p` lies in the parallelogram spanned from `origin` along `up` and `right` (edges included).
  static bool ParallelogramContains(const Vector2& origin, const Vector2& up, const Vector2& right, const Vector2& p);
};

}  // namespace engine
