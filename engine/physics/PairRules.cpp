/*
 * Decides whether two Bullet objects meet, and whether as a trigger or as a solid contact. The
 * answer is used at three points: the pair filter when the broadphase forms a pair, the dispatcher
 * each time the pair is processed, and the part filter for children of compound shapes. The pair
 * filter looks at body membership alone, because layers and the kinematic state can change while a
 * pair stays cached.
 */
#include "engine/physics/PairRules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/Physics.h"
#include "engine/physics/WorldEntries.h"

namespace engine {
namespace {
// A Bullet object is either one collider's own object or the compound of a whole body. The
// compound has no single layer, so its layers are judged part by part elsewhere.
struct Role {
  const BodyEntry* body = nullptr;
  const ColliderProxy* proxy = nullptr;  // null for a body's compound object

  explicit Role(const btCollisionObject* object) : proxy(ProxyOf(object)) {
    body = proxy ? proxy->body : BodyOf(object);
  }
  bool trigger() const { return proxy && proxy->trigger; }
  bool dynamic() const { return body && body->dynamic(); }
};

bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
  auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
  auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
  // A shape without a proxy is let through, as there is no layer to judge it by.
  return !pa || !pb || LayersMeet(*pa, *pb);
}

// Bullet drops a pair's contacts only when they drift apart; a pair the
// rules part (a layer or a body changed) drops them at once.
void RuledNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (dispatcher.needsCollision(a, b)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  } else if (pair.m_algorithm) {
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    // The pair keeps its algorithm and manifolds and loses only the points, so it can start
    // touching again if the rules change back.
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
  }
}
}  // namespace

bool LayersMeet(const ColliderProxy& a, const ColliderProxy& b) {
  return !Physics::GetIgnoreLayerCollision(a.layer(), b.layer());
}

bool Blocks(const ColliderProxy& proxy, const BodyEntry& body) {
  if (proxy.trigger || proxy.body == &body) return false;
  for (const ColliderProxy* part : body.parts) {
    // Triggers on the body are in parts too, but are not compound children and so block nothing.
    // One solid part whose layer meets the proxy's is enough.
    if (part->compoundChild && LayersMeet(*part, proxy)) return true;
  }
  return false;
}

Meeting MeetingOf(const btCollisionObject* a, const btCollisionObject* b) {
  Role ra(a), rb(b);
  if (!ra.body && !rb.body) return Meeting::None;
  if (ra.body == rb.body) return Meeting::None;
  if (ra.proxy && rb.proxy && !LayersMeet(*ra.proxy, *rb.proxy)) return Meeting::None;
  // Tested before the dynamic check, so that a trigger also meets a kinematic body; two solid
  // sides of which neither is dynamic end as None.
  if (ra.trigger() || rb.trigger()) return Meeting::Trigger;
  return ra.dynamic() || rb.dynamic() ? Meeting::Contact : Meeting::None;
}

RuledDispatcher::RuledDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
  setNearCallback(RuledNearCallback);
}

bool RuledDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return MeetingOf(a, b) != Meeting::None;
}

bool RuledDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  // A trigger pair passes needsCollision and fails here: Bullet finds its contact points but does
  // not push the objects apart.
  return MeetingOf(a, b) == Meeting::Contact;
}

bool RuledPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  Role ra(static_cast<const btCollisionObject*>(a->m_clientObject));
  Role rb(static_cast<const btCollisionObject*>(b->m_clientObject));
  return (ra.body || rb.body) && ra.body != rb.body;
}

void InstallPartFilter() {
  // Bullet has one hook for a compound against a single shape and another for two compounds, so
  // both must be set.
  gCompoundChildShapePairCallback = PartsMeet;
  gCompoundCompoundChildShapePairCallback = PartsMeet;
}

}  // namespace engine
