#pragma once
// A collider's shape in world units, posed in the world: what queries test and
// what Bullet's shapes are built from. Scale is already applied to the sizes.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Bounds.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  Vector3 position;  // the shape's centre
  Quaternion rotation;
  Vector3 halfExtents;                       // box
  float radius = 0;                          // sphere and capsule
  float halfLength = 0;                      // capsule: half the straight part between the caps
  int axis = 1;                              // capsule: 0 x, 1 y, 2 z of the shape's frame
  std::shared_ptr<const TriangleMesh> mesh;  // mesh, in the shape's frame

  // The capsule's straight part in the shape's frame.
  Vector3 SegmentEnd() const;
  // Same kind and sizes: only the pose may differ.
  bool SameSize(const ColliderShape& other) const;
  Bounds WorldBounds() const;
  // World to shape frame and back.
  Vector3 ToLocal(const Vector3& worldPoint) const;
  Vector3 ToLocalDirection(const Vector3& worldDirection) const;
  Vector3 ToWorld(const Vector3& localPoint) const { return position + rotation * localPoint; }
};

}  // namespace engine
