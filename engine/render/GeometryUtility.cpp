#include "engine/render/GeometryUtility.h"

#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  // Rows of the world-to-clip matrix combine into the six clip planes
  // (-w <= x, y, z <= w inside).
  const glm::mat4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
  auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const glm::vec4 w = row(3);
  const std::array<glm::vec4, 6> raw{w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
  std::array<Plane, 6> planes;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    float length = glm::length(glm::vec3(raw[i]));
    planes[i].normal = glm::vec3(raw[i]) / length;
    planes[i].distance = raw[i].w / length;
  }
  return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // The box corner farthest along the plane's normal.
    Vector3 corner = bounds.center;
    for (int axis = 0; axis < 3; ++axis)
      corner[axis] += plane.normal[axis] >= 0 ? bounds.extents[axis] : -bounds.extents[axis];
    if (plane.GetDistanceToPoint(corner) < 0) return false;
  }
  return true;
}

}  // namespace engine
