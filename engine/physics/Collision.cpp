/*
 * Holds the other collider through a Ref and looks up its transform, object and body at each call,
 * giving null for all three when the Ref yields no collider.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts)
    : collider_(other), contacts_(std::move(contacts)) {}

Collider* Collision::collider() const { return collider_.get(); }

Transform* Collision::transform() const { return collider() ? collider()->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider() ? collider()->gameObject() : nullptr; }

Rigidbody* Collision::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }

}  // namespace engine
