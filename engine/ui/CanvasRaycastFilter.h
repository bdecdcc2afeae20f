#pragma once
// A component that can refuse a screen point for the raycast targets on its
// object and below it (a mask outside its rect, a canvas group that does not
// block, a graphic with holes in its touch area).

#include "engine/core/Math.h"

namespace engine {

class CanvasRaycastFilter {
 public:
  virtual ~CanvasRaycastFilter() = default;
  // `screenPoint` in screen pixels, origin bottom-left.
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine
