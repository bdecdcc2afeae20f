/*
 * Routes velocities, forces and moves by whether entry_ is set. With an entry, velocities go
 * straight to the Bullet body, while forces and moves wait in pending_. Without one, velocities
 * are kept in the component, forces are dropped and moves change the transform at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // Does nothing without a world or an entry, so a body that never joined can be destroyed.
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && entry_) world->RemoveBody(this);
}

Vector3 Rigidbody::velocity() const { return entry_ ? FromBullet(entry_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (entry_) {
    entry_->body->setLinearVelocity(ToBullet(velocity));
  } else {
    velocity_ = velocity;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return entry_ ? FromBullet(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  if (entry_) {
    entry_->body->setAngularVelocity(ToBullet(angularVelocity));
  } else {
    angularVelocity_ = angularVelocity;
  }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // The mode's value is the index, so ForceMode must stay within the four slots; two impulses of
  // (1, 0, 0) add up to (2, 0, 0).
  if (entry_) pending_.linear[static_cast<int>(mode)] += force;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (entry_) pending_.angular[static_cast<int>(mode)] += torque;
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (entry_) {
    // A second call before the step replaces the first target, where forces would add up.
    pending_.position = position;
  } else {
    transform()->SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (entry_) {
    pending_.rotation = rotation;
  } else {
    transform()->SetRotation(rotation);
  }
}

void Rigidbody::Reflect(Fields& fields) {
  fields("mass", mass_);
  fields("drag", drag_);
  fields("angularDrag", angularDrag_);
  fields("useGravity", useGravity_);
  fields("isKinematic", isKinematic_);
  fields("constraints", constraints_);
}

void Rigidbody::OnEnable() {
  if (Engine::Exists()) PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && entry_) world->RemoveBody(this);
}

}  // namespace engine
