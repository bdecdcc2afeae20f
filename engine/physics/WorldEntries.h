#pragma once
// What the physics world keeps for each collider and rigid body, and how a
// Bullet object leads back to them. Internal to engine/physics.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct BodyEntry;

// A collider in the world.
struct ColliderProxy {
  Collider* collider = nullptr;
  BodyEntry* body = nullptr;   // the rigid body it moves with, if any
  bool compoundChild = false;  // a solid part of that body: a child of its compound shape
  bool trigger = false;        // as it was when it joined the world
  ColliderShape shape;         // in the world, as of its transform's last seen pose
  std::unique_ptr<btCollisionShape> simShape;
  std::unique_ptr<btCollisionObject> object;           // its own Bullet object, unless a compound child
  btTransform bodyLocal = btTransform::getIdentity();  // compound children: pose in the body's frame
  const Transform* seenTransform = nullptr;
  unsigned seenVersion = 0;
  std::size_t slot = 0;  // in the world's list

  int layer() const;
};

// A rigid body in the world; its colliders are its `parts`.
struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> parts;
  bool kinematic = false;  // as Bullet has it
  bool massDirty = true;
  float appliedMass = 0;
  bool movedThisStep = false;  // by MovePosition or MoveRotation
  // A ball inside its shape, swept along each step's motion so it cannot jump past thin colliders.
  btVector3 sweepCenter{0, 0, 0};  // in the body's frame
  float sweepRadius = 0;
  btVector3 stepStart{0, 0, 0};  // the ball's centre before the step
  const Transform* seenTransform = nullptr;
  unsigned seenVersion = 0;

  bool dynamic() const { return !kinematic; }
};

enum class EntryKind { Collider = 1, Body = 2 };

inline ColliderProxy* ProxyOf(const btCollisionObject* object) {
  return object->getUserIndex() == static_cast<int>(EntryKind::Collider)
             ? static_cast<ColliderProxy*>(object->getUserPointer())
             : nullptr;
}

inline BodyEntry* BodyOf(const btCollisionObject* object) {
  return object->getUserIndex() == static_cast<int>(EntryKind::Body) ? static_cast<BodyEntry*>(object->getUserPointer())
                                                                     : nullptr;
}

// The collider behind a contact on `object`: for a body, its compound child `childIndex`.
ColliderProxy* PartAt(const btCollisionObject* object, int childIndex);

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
