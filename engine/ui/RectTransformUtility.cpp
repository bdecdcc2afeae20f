#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  Vector3 origin = rect.InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
  Vector3 direction = rect.InverseTransformVector(Vector3::forward);
  if (std::abs(direction.z) < 1e-6f) return false;
  float t = -origin.z / direction.z;
  localPoint = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
  auto corners = rect.GetWorldCorners();
  Vector2 c0(corners[0]), c1(corners[1]), c3(corners[3]);
  return ParallelogramContains(c0, c1 - c0, c3 - c0, screenPoint);
}

bool RectTransformUtility::ParallelogramContains(const Vector2& origin, const Vector2& up, const Vector2& right,
                                                 const Vector2& p) {
  float det = right.x * up.y - right.y * up.x;
  if (det == 0) return false;
  Vector2 d = p - origin;
  float s = (d.x * up.y - d.y * up.x) / det;        // along `right`
  float t = (right.x * d.y - right.y * d.x) / det;  // along `up`
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace engine
