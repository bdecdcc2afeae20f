#pragma once
// Screen points against rect transforms. `camera` is the camera that sees
// the rect's canvas; without one the UI's world space is screen pixels
// (origin bottom-left), seen straight on along +Z.

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
 public:
  // The point where the screen ray through `screenPoint` meets the rect's
  // plane, in the rect's local units; false when the rect is edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // The camera of the canvas `t` is drawn by, or null for an overlay canvas.
  static Camera* EventCamera(const Transform& t);
  // Whether `p` lies in the parallelogram spanned from `origin` along `up` and `right` (edges included).
  static bool ParallelogramContains(const Vector2& origin, const Vector2& up, const Vector2& right, const Vector2& p);
};

}  // namespace engine
