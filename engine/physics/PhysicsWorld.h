#pragma once
// The current engine's physics: the Bullet world and what it holds for each
// collider and rigid body. Colliders and bodies join and leave it from their
// enable and disable hooks; it catches up with their transforms before every
// query and fixed step, runs the step (forces, simulation, transforms written
// back) and makes the trigger and collision calls. Internal to engine/physics.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/ColliderQuery.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairRules.h"
#include "engine/core/PerEngine.h"
#include "engine/physics/WorldEntries.h"

class btDbvtBroadphase;

namespace engine {

class PhysicsWorld : public PerEngine<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  // Its size, shape or trigger flag changed.
  void ColliderChanged(Collider* collider);
  void AddBody(Rigidbody* rigidbody);
  void RemoveBody(Rigidbody* rigidbody);
  Rigidbody* AttachedBody(const Collider* collider) const;

  // Brings the world up to date with every transform and change; then queries see the scene as it is.
  void Sync();
  const ColliderQuery& query() const { return query_; }

 private:
  void Step();
  BodyEntry* FindOwner(const Collider* collider) const;
  void BindPending();
  void Bind(Collider* collider);
  void Unbind(Collider* collider);
  // Out of Bullet now, back in at the next Sync.
  void Rebind(Collider* collider);
  void KeepTreeTight();
  void CatchUpWithTransforms();
  void Follow(ColliderProxy& proxy, const ColliderShape& shape);
  void UpdateMass(BodyEntry& body);
  void SetKinematic(BodyEntry& body, bool kinematic);
  void ApplySettings(BodyEntry& body, float dt);
  void ApplyMotion(BodyEntry& body, float dt);
  void Sweep(BodyEntry& body);
  void WriteBack(BodyEntry& body);
  void CollectContacts();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<RuledDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  RuledPairFilter pairFilter_;
  ColliderQuery query_;
  ContactTracker contacts_;

  std::vector<std::unique_ptr<ColliderProxy>> proxies_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<Collider*> pending_;  // in the world, waiting for their place in Bullet
  std::uint64_t seenPoses_ = 0;
  int movingAtRebuild_ = 0, settledAtRebuild_ = 0;
  bool anySeen_ = false;
};

}  // namespace engine
