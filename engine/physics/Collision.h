#pragma once
// What a collision callback receives: the other collider and the contact
// points, each with the normal pointing from the other collider toward the
// receiver. Exit calls carry no contacts.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while the colliders overlap
};

struct Collision {
  Collision(Collider* other, std::vector<ContactPoint> contacts);

  Collider* collider() const;
  Transform* transform() const;
  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint& GetContact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }

 private:
  Ref<Collider> collider_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace engine
