#pragma once
// What a cast found: the collider, where and at what distance. The collider is
// held weakly, so a hit kept across frames reads as empty once it is destroyed.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;

class RaycastHit {
 public:
  Vector3 point;       // on the collider's surface
  Vector3 normal;      // of that surface, facing the cast
  float distance = 0;  // along the cast's direction; for a sphere cast, how far its centre moved

  Collider* collider() const;
  // The collider's own transform and object.
  Transform* transform() const;
  GameObject* gameObject() const;
  // The rigid body the collider is part of, if any.
  Rigidbody* rigidbody() const;

  void SetCollider(Collider* collider);

 private:
  Ref<Collider> collider_;
};

}  // namespace engine
