/*
 * Leads from a Bullet object and a child index back to the collider behind a contact.
 */
#include "engine/physics/WorldEntries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

int ColliderProxy::layer() const { return collider->gameObject()->layer(); }

ColliderProxy* PartAt(const btCollisionObject* object, int childIndex) {
  // A collider with its own object ignores childIndex; for a body, an index outside its compound,
  // such as -1, gives null.
  if (ColliderProxy* proxy = ProxyOf(object)) return proxy;
  BodyEntry* body = BodyOf(object);
  if (!body || childIndex < 0 || childIndex >= body->compound->getNumChildShapes()) return nullptr;
  return static_cast<ColliderProxy*>(body->compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine
