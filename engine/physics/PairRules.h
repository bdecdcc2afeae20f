#pragma once
// Which Bullet objects meet and how, by the usual rules: nothing meets
// without a rigid body on one side; a trigger meets anything then and only
// reports; two solid colliders collide when one side is a dynamic body (so a
// kinematic body passes static colliders); parts of one body never meet; the
// layer collision matrix can part any two layers. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

namespace engine {

struct ColliderProxy;
struct BodyEntry;

enum class Meeting { None, Trigger, Contact };

Meeting MeetingOf(const btCollisionObject* a, const btCollisionObject* b);
bool LayersMeet(const ColliderProxy& a, const ColliderProxy& b);
// Whether `proxy` stops the dynamic `body` moving into it.
bool Blocks(const ColliderProxy& proxy, const BodyEntry& body);

// Bullet's dispatcher, asking the rules above.
class RuledDispatcher : public btCollisionDispatcher {
 public:
  explicit RuledDispatcher(btCollisionConfiguration* configuration);
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Keeps pairs that can never meet out of the broadphase's pair cache.
class RuledPairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Bullet asks one process-wide function about the parts of compound shapes;
// installs ours.
void InstallPartFilter();

}  // namespace engine
