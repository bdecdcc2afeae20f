/*
 * Moves points and directions between the world and a shape's own frame, and derives world boxes
 * from the posed shape. Rotations are undone by the conjugate, which is the inverse only for unit
 * quaternions, so `rotation` must stay normalized.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {
namespace {
Quaternion Conjugate(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

// Half sizes of the world box around a local box turned by `rotation`.
Vector3 RotatedExtents(const Quaternion& rotation, const Vector3& half) {
  // Each turned half axis adds its absolute part to every world axis. A unit half cube turned 45
  // degrees about y reaches 0.707 + 0.707 = 1.414 along x and still 1 along y.
  Vector3 x = rotation * Vector3(half.x, 0, 0), y = rotation * Vector3(0, half.y, 0),
          z = rotation * Vector3(0, 0, half.z);
  return {std::abs(x.x) + std::abs(y.x) + std::abs(z.x), std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
          std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
}
}  // namespace

Vector3 ColliderShape::SegmentEnd() const {
  Vector3 end;
  end[axis] = halfLength;
  return end;
}

bool ColliderShape::SameSize(const ColliderShape& other) const {
  // Meshes are compared by pointer, so two separately built meshes with equal triangles count as
  // different.
  return kind == other.kind && halfExtents == other.halfExtents && radius == other.radius &&
         halfLength == other.halfLength && axis == other.axis && mesh == other.mesh;
}

Bounds ColliderShape::WorldBounds() const {
  Bounds bounds;
  switch (kind) {
    case Kind::Box:
      bounds.center = position;
      bounds.extents = RotatedExtents(rotation, halfExtents);
      break;
    case Kind::Sphere:
      bounds.center = position;
      bounds.extents = Vector3::one * radius;
      break;
    case Kind::Capsule: {
      Vector3 end = rotation * SegmentEnd();
      bounds.center = position;
      // The two ends mirror each other, so one end's absolute parts serve for both. Upright with
      // halfLength 1 and radius 0.5, the extents are (0.5, 1.5, 0.5).
      bounds.extents = Vector3(std::abs(end.x), std::abs(end.y), std::abs(end.z)) + Vector3::one * radius;
      break;
    }
    case Kind::Mesh:
      // A mesh's box need not be centred on its origin, so its middle is carried into the world.
      bounds.center = ToWorld((mesh->localMin() + mesh->localMax()) * 0.5f);
      bounds.extents = RotatedExtents(rotation, (mesh->localMax() - mesh->localMin()) * 0.5f);
      break;
  }
  return bounds;
}

Vector3 ColliderShape::ToLocal(const Vector3& worldPoint) const {
  return Conjugate(rotation) * (worldPoint - position);
}

Vector3 ColliderShape::ToLocalDirection(const Vector3& worldDirection) const {
  return Conjugate(rotation) * worldDirection;
}

}  // namespace engine
