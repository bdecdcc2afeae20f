#pragma once
// Casts and overlap tests against the colliders in Bullet's broadphase tree:
// the tree is walked nearest node first and the exact shape tests of
// ShapeGeometry decide. Internal to engine/physics.

#include <vector>

#include "engine/physics/RaycastHit.h"

class btDbvtBroadphase;

namespace engine {

class Collider;
struct BodyEntry;

struct CastRequest {
  Vector3 origin;
  Vector3 direction;  // unit
  float radius = 0;   // 0 for a ray
  float maxDistance = 0;
  int layerMask = 0;
  bool hitTriggers = true;
  const BodyEntry* sweeping = nullptr;  // when set, only what would stop that body counts
};

class ColliderQuery {
 public:
  explicit ColliderQuery(const btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

  bool Closest(const CastRequest& request, RaycastHit& hit) const;
  // One hit per collider, nearest first.
  std::vector<RaycastHit> All(const CastRequest& request) const;
  std::vector<Collider*> Overlapping(const Vector3& center, float radius, int layerMask, bool hitTriggers) const;

 private:
  const btDbvtBroadphase& broadphase_;
};

}  // namespace engine
