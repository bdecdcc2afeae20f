#pragma once
// Base of the colliders. A collider is in the physics world while it is
// enabled on an active object: it follows its transform (position, rotation
// and scale), answers queries on its object's layer, and is part of the
// nearest rigid body above it in the hierarchy, if any (a trigger moves with
// that body but is tested on its own). A trigger does not push; it reports
// trigger calls when it meets a collider and one of the two has a rigid body.

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // The rigid body it is part of while in the world.
  Rigidbody* attachedRigidbody() const;
  // The world box around it; an empty box at the transform when it has no shape.
  Bounds bounds() const;
  bool IsInWorld() const { return inWorld_; }

  // Its shape in world units at the transform's current pose; false when it
  // has nothing to collide with.
  virtual bool WorldShape(ColliderShape& shape) const = 0;

  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override { Changed(); }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // After a change to the centre, size or shape.
  void Changed();
  // A shape of `kind` centred on `center` in the transform's space.
  ColliderShape PosedShape(ColliderShape::Kind kind, const Vector3& center) const;
  // The transform's scale in the world, without signs.
  Vector3 AbsoluteScale() const;

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  bool inWorld_ = false;
  ColliderProxy* proxy_ = nullptr;  // owned by the world
};

}  // namespace engine
