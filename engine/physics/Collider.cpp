/*
 * Ties a collider's lifetime, enabled state and edits to the physics world, and gives derived
 * shapes their pose and scale. Apart from OnEnable, the code looks the world up with IfExists and
 * acts only while inWorld_ is set, so calls on a collider outside the world do nothing there.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && inWorld_) world->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool isTrigger) {
  // Setting the same value again does not bother the world.
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  PhysicsWorld* world = PhysicsWorld::IfExists();
  return world && inWorld_ ? world->AttachedBody(this) : nullptr;
}

Bounds Collider::bounds() const {
  ColliderShape shape;
  // Computed from the current transform, so it works outside the world too.
  if (WorldShape(shape)) return shape.WorldBounds();
  return Bounds(transform()->position(), Vector3::zero);
}

void Collider::Reflect(Fields& fields) { fields("isTrigger", isTrigger_); }

void Collider::OnEnable() {
  if (Engine::Exists()) PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && inWorld_) world->RemoveCollider(this);
}

void Collider::Changed() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && inWorld_) world->ColliderChanged(this);
}

ColliderShape Collider::PosedShape(ColliderShape::Kind kind, const Vector3& center) const {
  // Only kind and pose are filled in; the caller must add the sizes.
  ColliderShape shape;
  shape.kind = kind;
  shape.position = transform()->TransformPoint(center);
  shape.rotation = transform()->rotation();
  return shape;
}

Vector3 Collider::AbsoluteScale() const {
  Vector3 s = transform()->lossyScale();
  return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

}  // namespace engine
