/*
 * Reads everything through the weak collider reference on each call, so the transform, object and
 * rigid body come back null when there is no collider to ask.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Collider* RaycastHit::collider() const { return collider_.get(); }

void RaycastHit::SetCollider(Collider* collider) { collider_ = collider; }

Transform* RaycastHit::transform() const { return collider() ? collider()->transform() : nullptr; }

GameObject* RaycastHit::gameObject() const { return collider() ? collider()->gameObject() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }

}  // namespace engine
