#pragma once
// Planes and the frustum tests built on them.

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// The points p with Dot(normal, p) + distance == 0; `normal` is unit length
// and points to the plane's positive side.
struct Plane {
  Vector3 normal;
  float distance = 0;

  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
};

struct GeometryUtility {
  // Left, right, bottom, top, near, far; normals point into the frustum.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
  // False only when the box lies wholly on the outer side of some plane (a
  // box near a frustum corner may pass without touching it, as usual).
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
