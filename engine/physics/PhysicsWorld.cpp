/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies. A new or changed
 * collider waits in pending_ until Sync binds it: as a child of its body's compound shape if it is
 * solid and has a body, otherwise as a collision object of its own. Step syncs, applies settings
 * and gathered motion, runs one Bullet step, sweeps fast bodies, writes poses to the transforms
 * and reports contacts last. Remembered pose versions keep a pose written by the step from being
 * taken for a move made by the game.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr int kFixedStepPriority = 0;
// Points this close count as touching, so a resting body keeps its contact.
constexpr float kContactOffset = 0.01f;
// Bullet takes mass 0 as immovable, so a dynamic body never gets less than this.
constexpr float kMinimumMass = 1e-7f;
constexpr int kRebuildTreeAfter = 32;  // colliders more or fewer in one of the trees

btTransform PoseOf(const ColliderShape& shape) { return ToBullet(shape.position, shape.rotation); }
btTransform PoseOf(const Transform* transform) { return ToBullet(transform->position(), transform->rotation()); }

bool Close(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-9f;
}

// Bullet damps by (1 - d)^dt each step; this d divides by (1 + drag * dt).
float DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.63; Bullet then scales the velocity by
  // 0.37^0.02, about 0.98, which is 1 / 1.02.
  return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

template <class Entry>
void Remember(Entry& entry, const Transform* transform) {
  entry.seenTransform = transform;
  entry.seenVersion = transform->poseVersion();
}

template <class Entry>
bool Moved(const Entry& entry, const Transform* transform) {
  // The pointer is compared as well, since a version number says nothing across two transforms.
  return transform != entry.seenTransform || transform->poseVersion() != entry.seenVersion;
}

std::unique_ptr<btCollisionShape> MakeSimShape(const ColliderShape& shape, bool onBody) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
      const Vector3& h = shape.halfExtents;
      // A smallest half extent of 0.1 gives a margin of 0.02; from 0.2 upwards it is the full
      // 0.04.
      box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));  // Bullet's margin lies inside the box
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
      // Bullet wants the distance between the centres of the two end balls, not the overall
      // length. Its plain capsule runs along y, the remaining axis.
      const float length = 2 * shape.halfLength;
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, length);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
      return std::make_unique<btCapsuleShape>(shape.radius, length);
    }
    case ColliderShape::Kind::Mesh:
      break;
  }
  // Bullet's triangle mesh shape is meant for things that stay put, so anything owned by a body,
  // triggers included, gets the hull.
  if (onBody) {
    const auto& vertices = shape.mesh->vertices();
    auto hull =
        std::make_unique<btConvexHullShape>(reinterpret_cast<const btScalar*>(vertices.data()),
                                            static_cast<int>(vertices.size()), static_cast<int>(sizeof(Vector3)));
    hull->setMargin(0.01f);
    return hull;
  }
  // The shape points into the mesh's tree without owning it; the ColliderShape kept in the proxy
  // holds the mesh. The scale is 1 because MeshCollider has already scaled the vertices.
  return std::make_unique<btScaledBvhTriangleMeshShape>(&shape.mesh->tree(), btVector3(1, 1, 1));
}

// Searched for each time, because Bullet moves the last child into the gap when one is removed and
// a stored index would go stale.
int ChildIndex(const BodyEntry& body, const ColliderProxy& proxy) {
  for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
    if (body.compound->getChildShape(i) == proxy.simShape.get()) return i;
  }
  return -1;
}

ContactTracker::Side SideOf(const ColliderProxy& proxy) {
  return {proxy.collider, proxy.body ? proxy.body->rigidbody : nullptr};
}
}  // namespace

// The Bullet world keeps raw pointers to the four objects made before it, so the class must
// declare them ahead of it: they are then built first and destroyed last.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<RuledDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      query_(*broadphase_) {
  world_->setGravity(btVector3(0, 0, 0));  // each body gets its own, or none
  world_->setForceUpdateAllAabbs(false);   // static colliders are updated when they move
  // Set before any object joins, since Bullet asks the filter only when it forms a pair.
  world_->getPairCache()->setOverlapFilterCallback(&pairFilter_);
  InstallPartFilter();
  AddSystem(SystemPhase::FixedStep, kFixedStepPriority, "physics", [this] { Step(); });
}

// Colliders and rigid bodies may outlive the world, so their links into it are cleared here.
PhysicsWorld::~PhysicsWorld() {
  for (auto& proxy : proxies_) {
    // Parts of a compound have no object of their own; they go with the body.
    if (proxy->object) world_->removeCollisionObject(proxy->object.get());
    proxy->collider->proxy_ = nullptr;
    proxy->collider->inWorld_ = false;
  }
  for (Collider* collider : pending_) collider->inWorld_ = false;
  for (auto& body : bodies_) {
    world_->removeRigidBody(body->body.get());
    body->rigidbody->entry_ = nullptr;
  }
}

// ---- joining and leaving

void PhysicsWorld::AddCollider(Collider* collider) {
  if (collider->inWorld_) return;
  collider->inWorld_ = true;
  // Shape and owner are worked out at the next Sync, so whatever is set up between now and then
  // still counts.
  pending_.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
  if (!collider->inWorld_) return;
  std::erase(pending_, collider);
  Unbind(collider);
  collider->inWorld_ = false;
  // The cleared inWorld_ stops calls that EndStep has already listed; Forget takes the collider
  // out of the comparison at the next step.
  contacts_.Forget(collider);
}

void PhysicsWorld::ColliderChanged(Collider* collider) { Rebind(collider); }

void PhysicsWorld::Rebind(Collider* collider) {
  Unbind(collider);
  // A collider listed twice would be bound twice, and the first proxy would stay behind with
  // nothing pointing to it.
  if (std::find(pending_.begin(), pending_.end(), collider) == pending_.end()) pending_.push_back(collider);
}

void PhysicsWorld::AddBody(Rigidbody* rigidbody) {
  if (rigidbody->entry_) return;
  auto entry = std::make_unique<BodyEntry>();
  BodyEntry& b = *entry;
  b.rigidbody = rigidbody;
  b.compound = std::make_unique<btCompoundShape>();
  b.kinematic = rigidbody->isKinematic_;
  b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, b.compound.get()));
  btTransform pose = PoseOf(rigidbody->transform());
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->setUserIndex(static_cast<int>(EntryKind::Body));
  b.body->setUserPointer(&b);
  // Bodies never fall asleep, so forces and settings applied in a later step take effect without
  // waking them.
  b.body->setActivationState(DISABLE_DEACTIVATION);
  if (b.kinematic) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  // Mass and kinematic flag must be set before addRigidBody, because Bullet sorts a body into
  // static, kinematic or dynamic as it joins.
  UpdateMass(b);
  b.body->setLinearVelocity(ToBullet(rigidbody->velocity_));
  b.body->setAngularVelocity(ToBullet(rigidbody->angularVelocity_));
  // From here on Bullet's body holds the velocities.
  rigidbody->velocity_ = rigidbody->angularVelocity_ = Vector3::zero;
  world_->addRigidBody(b.body.get());
  Remember(b, rigidbody->transform());
  // FindOwner passes over a rigid body without an entry, so this has to be set before the
  // colliders below are bound again.
  rigidbody->entry_ = &b;
  bodies_.push_back(std::move(entry));
  // Colliders below may be its parts now.
  for (Collider* collider : rigidbody->GetComponentsInChildren<Collider>()) {
    if (collider->inWorld_) Rebind(collider);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody* rigidbody) {
  BodyEntry* entry = rigidbody->entry_;
  if (!entry) return;
  // A copy, because Rebind removes each part from entry->parts. It runs while the entry still
  // exists, since Unbind changes the owner's compound.
  std::vector<Collider*> parts;
  for (ColliderProxy* part : entry->parts) parts.push_back(part->collider);
  for (Collider* collider : parts) Rebind(collider);  // static now, or parts of a body further up
  world_->removeRigidBody(entry->body.get());
  // With the entry gone, FindOwner walks past this rigid body when the parts are bound again at
  // the next Sync.
  rigidbody->entry_ = nullptr;
  rigidbody->pending_ = {};
  std::erase_if(bodies_, [entry](const auto& b) { return b.get() == entry; });
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) const {
  // A collider still waiting to be bound has no proxy, so its owner is looked up as Bind would do
  // it.
  const BodyEntry* body = collider->proxy_ ? collider->proxy_->body : FindOwner(collider);
  return body ? body->rigidbody : nullptr;
}

BodyEntry* PhysicsWorld::FindOwner(const Collider* collider) const {
  // The search starts at the collider's own object, so the nearest body wins over those further
  // up.
  for (Transform* t = collider->transform(); t; t = t->parent()) {
    if (auto* rigidbody = t->gameObject()->GetComponent<Rigidbody>(); rigidbody && rigidbody->entry_) {
      return rigidbody->entry_;
    }
  }
  return nullptr;
}

// ---- a collider's place in Bullet

void PhysicsWorld::BindPending() {
  std::vector<Collider*> pending;
  pending.swap(pending_);
  for (Collider* collider : pending) Bind(collider);
  KeepTreeTight();
}

// Bullet's broadphase tree grows one insertion at a time, and colliders that
// stay put move to a second tree of their own a step or two after they join.
// Queries walk both; after many changes a tree is built anew in one go.
void PhysicsWorld::KeepTreeTight() {
  // Bullet would also rework the settled tree a leaf a step, which slowly undoes a rebuild.
  broadphase_->m_fixedleft = 0;
  const int moving = broadphase_->m_sets[0].m_leaves, settled = broadphase_->m_sets[1].m_leaves;
  // Counts are compared with those at the last rebuild, not the last call, so slow growth adds up:
  // after a rebuild at 100 leaves, reaching 132 or 68 starts the next one.
  if (std::abs(moving - movingAtRebuild_) < kRebuildTreeAfter &&
      std::abs(settled - settledAtRebuild_) < kRebuildTreeAfter) {
    return;
  }
  broadphase_->optimize();
  movingAtRebuild_ = moving;
  settledAtRebuild_ = settled;
}

// Gives the collider its proxy and its place in Bullet. The proxy lives on the heap, so the
// pointers to it kept by Bullet, the collider and the body stay valid when proxies_ grows or is
// reordered.
void PhysicsWorld::Bind(Collider* collider) {
  ColliderShape shape;
  if (!collider->WorldShape(shape)) return;  // nothing to collide with until it changes
  BodyEntry* owner = FindOwner(collider);
  auto proxy = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *proxy;
  p.collider = collider;
  p.body = owner;
  p.trigger = collider->isTrigger();
  // Collision flags belong to a whole object, so a trigger inside the compound could not be told
  // apart from the solid parts. It gets its own object and also adds nothing to the mass
  // distribution.
  p.compoundChild = owner && !p.trigger;
  p.shape = shape;
  p.simShape = MakeSimShape(shape, owner != nullptr);
  // Lets PartsMeet get from a child shape back to its collider.
  p.simShape->setUserPointer(&p);
  Remember(p, collider->transform());
  if (p.compoundChild) {
    // The pose as seen from the body: with the body at (10, 0, 0) and the shape at (10, 1, 0),
    // both unrotated, the local origin is (0, 1, 0).
    p.bodyLocal = PoseOf(owner->rigidbody->transform()).inverse() * PoseOf(shape);
    owner->compound->addChildShape(p.bodyLocal, p.simShape.get());
    owner->massDirty = true;
    // A query may come before the next step and reads the broadphase, so the new bounds must be
    // there now.
    world_->updateSingleAabb(owner->body.get());
  } else {
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.simShape.get());
    p.object->setWorldTransform(PoseOf(shape));
    int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setCollisionFlags(flags);
    p.object->setUserIndex(static_cast<int>(EntryKind::Collider));
    p.object->setUserPointer(&p);
    p.object->setActivationState(ISLAND_SLEEPING);  // Bullet leaves its bounds alone; we update them when it moves
    world_->addCollisionObject(p.object.get());
  }
  // Triggers are listed too, so that RemoveBody binds them again along with the solid parts.
  if (owner) owner->parts.push_back(&p);
  p.slot = proxies_.size();
  collider->proxy_ = &p;
  proxies_.push_back(std::move(proxy));
}

void PhysicsWorld::Unbind(Collider* collider) {
  ColliderProxy* p = collider->proxy_;
  if (!p) return;
  if (p->compoundChild) {
    BodyEntry& owner = *p->body;
    owner.compound->removeChildShapeByIndex(ChildIndex(owner, *p));
    // Removing a child does not shrink the compound's box by itself.
    owner.compound->recalculateLocalAabb();
    owner.massDirty = true;
    world_->updateSingleAabb(owner.body.get());
  } else {
    world_->removeCollisionObject(p->object.get());
  }
  // The proxy is destroyed by pop_back below, so every pointer to it has to be gone first.
  if (p->body) std::erase(p->body->parts, p);
  collider->proxy_ = nullptr;
  std::size_t slot = p->slot;
  // Fills the gap with the last proxy instead of shifting the rest: when slot 2 of 5 leaves, the
  // proxy from slot 4 moves to slot 2. The order of proxies_ is therefore not kept.
  if (slot + 1 != proxies_.size()) {
    std::swap(proxies_[slot], proxies_.back());
    proxies_[slot]->slot = slot;
  }
  proxies_.pop_back();
}

// ---- catching up with transforms

void PhysicsWorld::Sync() {
  // Done ahead of the version check, because a collider can join or change without any transform
  // moving.
  if (!pending_.empty()) BindPending();
  // One number covers all transforms, so repeated queries in a still scene skip the walk over
  // bodies and colliders.
  if (anySeen_ && Transform::anyPoseVersion() == seenPoses_) return;
  CatchUpWithTransforms();
  seenPoses_ = Transform::anyPoseVersion();
  anySeen_ = true;
}

void PhysicsWorld::CatchUpWithTransforms() {
  for (auto& b : bodies_) {
    const Transform* t = b->rigidbody->transform();
    if (!Moved(*b, t)) continue;
    // Moved by its transform: a jump, for kinematic bodies too (no sweep, no push).
    btTransform pose = PoseOf(t);
    b->body->setCenterOfMassTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between this transform and the
    // world transform; setting both alike leaves no gap.
    b->body->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(b->body.get());
    Remember(*b, t);
  }
  // Rebinding reorders proxies_, so it has to wait until the loop over them is done.
  std::vector<Collider*> reshaped;
  for (auto& p : proxies_) {
    const Transform* t = p->collider->transform();
    if (!Moved(*p, t)) continue;
    ColliderShape shape;
    if (p->collider->WorldShape(shape) && shape.SameSize(p->shape)) {
      Follow(*p, shape);
    } else {
      reshaped.push_back(p->collider);  // scaled: built again
    }
  }
  for (Collider* collider : reshaped) Rebind(collider);
  // Bound at once, since the caller of Sync is about to query or step.
  if (!pending_.empty()) BindPending();
}

void PhysicsWorld::Follow(ColliderProxy& p, const ColliderShape& shape) {
  p.shape = shape;
  Remember(p, p.collider->transform());
  btTransform pose = PoseOf(shape);
  if (!p.compoundChild) {
    p.object->setWorldTransform(pose);
    world_->updateSingleAabb(p.object.get());
    return;
  }
  BodyEntry& owner = *p.body;
  btTransform local = PoseOf(owner.rigidbody->transform()).inverse() * pose;
  if (Close(local, p.bodyLocal)) return;  // moved with its body
  p.bodyLocal = local;
  // The last argument has Bullet work out the compound's box again. The inertia depends on where
  // the parts sit, hence massDirty.
  owner.compound->updateChildTransform(ChildIndex(owner, p), local, true);
  owner.massDirty = true;
  world_->updateSingleAabb(owner.body.get());
}

// ---- the fixed step

void PhysicsWorld::Step() {
  Sync();
  const float dt = Time::fixedDeltaTime;
  for (auto& b : bodies_) {
    // Settings come first: they may recompute the mass and the sweep centre, which the next two
    // lines use.
    ApplySettings(*b, dt);
    ApplyMotion(*b, dt);
    // Taken after ApplyMotion, so a jump asked for by the game is not swept, only the motion of
    // the simulation.
    b->stepStart = b->body->getWorldTransform() * b->sweepCenter;
  }
  // With 0 as the substep limit Bullet makes a single step of exactly dt and carries no time over.
  world_->stepSimulation(dt, 0, dt);
  for (auto& b : bodies_) {
    // Comes before WriteBack, so the transform receives the pose at which the sweep stopped the
    // body.
    Sweep(*b);
    WriteBack(*b);
  }
  KeepTreeTight();
  // Runs behaviours, which may add or remove bodies and colliders, so it comes after the loops
  // over bodies_ and sees the poses of this step.
  CollectContacts();
}

void PhysicsWorld::UpdateMass(BodyEntry& b) {
  btVector3 inertia(0, 0, 0);
  float mass = 0;
  const bool hasShape = b.compound->getNumChildShapes() > 0;
  // A kinematic body keeps mass 0, so contacts cannot push it.
  if (!b.kinematic) {
    mass = std::max(b.rigidbody->mass_, kMinimumMass);
    // Without a shape there is nothing to derive an inertia from, and with zero inertia Bullet
    // would not let torque turn the body.
    if (hasShape) {
      b.compound->calculateLocalInertia(mass, inertia);
    } else {
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball half a unit across
    }
  }
  b.body->setMassProps(mass, inertia);
  b.body->updateInertiaTensor();
  b.sweepRadius = 0;
  if (hasShape) {
    btVector3 min, max;
    b.compound->getAabb(btTransform::getIdentity(), min, max);
    btVector3 size = max - min;
    // The sweep ball sits at the centre of the compound's local box and is as wide as its shortest
    // side: a box of 1 by 2 by 4 gives radius 0.5. Without shapes the radius stays 0 and Sweep
    // skips the body.
    b.sweepCenter = (min + max) * 0.5f;
    b.sweepRadius = 0.5f * std::min({size.x(), size.y(), size.z()});
  }
  b.massDirty = false;
  // The mass as set, not as raised to the minimum; otherwise a tiny mass would differ from it at
  // every step and be recomputed each time.
  b.appliedMass = b.rigidbody->mass_;
}

void PhysicsWorld::SetKinematic(BodyEntry& b, bool kinematic) {
  // Taken out and added again because Bullet decides how to treat a body when it joins.
  world_->removeRigidBody(b.body.get());
  b.kinematic = kinematic;
  int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  b.body->setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  UpdateMass(b);
  // Velocities left from kinematic sweeps are dropped, so the body starts its dynamic life at
  // rest.
  if (!kinematic) {
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  }
  world_->addRigidBody(b.body.get());
}

void PhysicsWorld::ApplySettings(BodyEntry& b, float dt) {
  const Rigidbody& rb = *b.rigidbody;
  // Goes first because it updates the mass itself, which spares the next line from doing it again.
  if (rb.isKinematic_ != b.kinematic) SetKinematic(b, rb.isKinematic_);
  if (b.massDirty || rb.mass_ != b.appliedMass) UpdateMass(b);
  const bool falls = rb.useGravity_ && !b.kinematic;
  // Bullet turns this acceleration into a force with the current mass, so it must follow
  // UpdateMass.
  b.body->setGravity(falls ? ToBullet(Physics::gravity) : btVector3(0, 0, 0));
  b.body->setDamping(DampingFor(rb.drag_, dt), DampingFor(rb.angularDrag_, dt));
  // A factor of 0 stops motion on an axis: freezing only position y gives (1, 0, 1).
  auto freeIf = [&](RigidbodyConstraints frozen) { return HasConstraint(rb.constraints_, frozen) ? 0.0f : 1.0f; };
  b.body->setLinearFactor(btVector3(freeIf(RigidbodyConstraints::FreezePositionX),
                                    freeIf(RigidbodyConstraints::FreezePositionY),
                                    freeIf(RigidbodyConstraints::FreezePositionZ)));
  b.body->setAngularFactor(btVector3(freeIf(RigidbodyConstraints::FreezeRotationX),
                                     freeIf(RigidbodyConstraints::FreezeRotationY),
                                     freeIf(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::ApplyMotion(BodyEntry& b, float dt) {
  Rigidbody::Pending& m = b.rigidbody->pending_;
  b.movedThisStep = m.position || m.rotation;
  if (b.movedThisStep) {
    // Starts from the current pose, so asking for a position alone keeps the rotation, and the
    // other way round.
    btTransform pose = b.body->getWorldTransform();
    if (m.position) pose.setOrigin(ToBullet(*m.position));
    if (m.rotation) pose.setRotation(ToBullet(*m.rotation));
    if (b.kinematic) {
      b.body->setWorldTransform(pose);  // a sweep: Bullet gives it the velocity to get there
    } else {
      b.body->setCenterOfMassTransform(pose);
    }
  }
  if (!b.kinematic) {
    auto sum = [](const Vector3(&byMode)[4], ForceMode mode) { return ToBullet(byMode[static_cast<int>(mode)]); };
    const btScalar inverseMass = b.body->getInvMass();
    // With mass 2 and dt 0.02, a force of 10 adds 10 * 0.5 * 0.02 = 0.1 to the speed and an
    // impulse of 10 adds 5. Acceleration and VelocityChange leave the mass out.
    btVector3 dv = (sum(m.linear, ForceMode::Force) * inverseMass + sum(m.linear, ForceMode::Acceleration)) * dt +
                   sum(m.linear, ForceMode::Impulse) * inverseMass + sum(m.linear, ForceMode::VelocityChange);
    btVector3 dw = b.body->getInvInertiaTensorWorld() *
                       (sum(m.angular, ForceMode::Force) * dt + sum(m.angular, ForceMode::Impulse)) +
                   sum(m.angular, ForceMode::Acceleration) * dt + sum(m.angular, ForceMode::VelocityChange);
    // The factor keeps frozen axes out of the added velocity.
    b.body->setLinearVelocity(b.body->getLinearVelocity() + dv * b.body->getLinearFactor());
    b.body->setAngularVelocity(b.body->getAngularVelocity() + dw * b.body->getAngularFactor());
  }
  // Cleared for kinematic bodies too, so forces they were given are dropped and not saved up until
  // they turn dynamic.
  m = {};
}

// Bullet sweeps convex bodies only; ours are compounds, so they sweep here. A
// body that moved further than its inner ball's radius stops where that ball
// first touched something solid, keeping its velocity for the contact to take.
void PhysicsWorld::Sweep(BodyEntry& b) {
  if (b.kinematic || b.sweepRadius <= 0) return;
  const Vector3 from = FromBullet(b.stepStart);
  const Vector3 motion = FromBullet(b.body->getWorldTransform() * b.sweepCenter) - from;
  const float length = motion.magnitude();
  // After so short a move the ball still overlaps its starting place. Past this line length is
  // above 0, so the division below is sound.
  if (length <= b.sweepRadius) return;
  CastRequest request;
  request.origin = from;
  request.direction = motion / length;
  request.radius = b.sweepRadius;
  request.maxDistance = length;
  request.sweeping = &b;
  RaycastHit hit;
  if (!query_.Closest(request, hit)) return;
  btTransform pose = b.body->getWorldTransform();
  // Moves the body back by the part of the motion beyond the hit: after a move of 3 with a hit at
  // distance 2, it goes back by 1.
  pose.setOrigin(pose.getOrigin() + ToBullet(request.direction * hit.distance - motion));
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::WriteBack(BodyEntry& b) {
  // Writing here would overwrite a transform that the game is free to move.
  if (b.kinematic && !b.movedThisStep) return;  // its transform leads
  Transform* t = b.rigidbody->transform();
  const btTransform& pose = b.body->getWorldTransform();
  t->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
  (void)t->localToWorldMatrix();  // clean again, so the next change shows in its version
  // Without this the next Sync would take the pose just written for a jump made by the game.
  Remember(b, t);
}

void PhysicsWorld::CollectContacts() {
  contacts_.BeginStep();
  for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    const Meeting meeting = MeetingOf(a, b);
    if (meeting == Meeting::None) continue;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      // Bullet also keeps points that are close but apart. The distance is the gap, negative when
      // the shapes overlap: 0.005 counts as touching, 0.02 does not.
      if (point.getDistance() > kContactOffset) continue;
      ColliderProxy* pa = PartAt(a, point.m_index0);
      ColliderProxy* pb = PartAt(b, point.m_index1);
      // MeetingOf cannot judge the layers inside a compound, so they are checked here for the two
      // parts at this point.
      if (!pa || !pb || !LayersMeet(*pa, *pb)) continue;
      if (meeting == Meeting::Trigger) {
        contacts_.Touch(SideOf(*pa), SideOf(*pb), true, nullptr);
        continue;
      }
      ContactPoint contact;
      contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal on B points towards A, which is the direction Touch expects.
      contact.normal = FromBullet(point.m_normalWorldOnB);
      contact.separation = point.getDistance();
      contacts_.Touch(SideOf(*pa), SideOf(*pb), false, &contact);
    }
  }
  contacts_.EndStep();
}

}  // namespace engine
