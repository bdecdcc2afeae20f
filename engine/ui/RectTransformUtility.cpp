/*
 * Converts between screen points and rects, with or without a camera. Plane hits are solved in the
 * rect's own space, where its plane is z = 0, while containment projects the corners to the screen
 * and tests there. EventCamera supplies the camera by climbing to the nearest enabled canvas.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0))
                   : Ray{Vector3(screenPoint.x, screenPoint.y, 0), Vector3::forward};
  Vector3 origin = rect.InverseTransformPoint(ray.origin);
  Vector3 direction = rect.InverseTransformVector(ray.direction);
  // A ray almost parallel to the plane would divide by nearly zero; localPoint is left untouched,
  // so a caller's initial value survives.
  if (std::abs(direction.z) < 1e-6f) return false;
  float t = -origin.z / direction.z;
  localPoint = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
  auto corners = rect.GetWorldCorners();
  // Three corners are enough: one origin and the two sides that leave it.
  Vector2 c0 = WorldToScreenPoint(camera, corners[0]);
  Vector2 c1 = WorldToScreenPoint(camera, corners[1]);
  Vector2 c3 = WorldToScreenPoint(camera, corners[3]);
  return ParallelogramContains(c0, c1 - c0, c3 - c0, screenPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Camera* RectTransformUtility::EventCamera(const Transform& t) {
  for (const Transform* up = &t; up; up = up->parent()) {
    if (Canvas* c = Canvas::EnabledOn(*up->gameObject())) return c->eventCamera();
  }
  return nullptr;
}

bool RectTransformUtility::ParallelogramContains(const Vector2& origin, const Vector2& up, const Vector2& right,
                                                 const Vector2& p) {
  float det = right.x * up.y - right.y * up.x;
  // Zero when the sides are parallel or one has no length, so a collapsed rect contains nothing.
  if (det == 0) return false;
  Vector2 d = p - origin;
  // Solves d = s * right + t * up. With right (100, 0), up (0, 50) and d (25, 10), det is 5000, s
  // is 0.25 and t is 0.2: inside.
  float s = (d.x * up.y - d.y * up.x) / det;        // along `right`
  float t = (right.x * d.y - right.y * d.x) / det;  // along `up`
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace engine
