#pragma once
// Turns the pairs of colliders that touch at each fixed step into enter, stay
// and exit calls on the behaviours of both sides: those on the collider's
// object and, when it is part of a rigid body on another object, those on the
// body's object. Calls go out after the step, in a fixed order; a call that
// deactivates or destroys objects stops the calls still due to them. A
// collider that leaves the world ends its pairs without exit calls.
// Internal to engine/physics.

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Rigidbody;

class ContactTracker {
 public:
  struct Side {
    Collider* collider;
    Rigidbody* body;  // null when static
  };

  // Starts a step's list of touching pairs.
  void BeginStep() { current_.clear(); }
  // `a` and `b` touch this step; `contact` is on `a`'s side (normal from b to a), null for triggers.
  void Touch(const Side& a, const Side& b, bool trigger, const ContactPoint* contact);
  // Compares with the last step and makes the calls.
  void EndStep();
  void Forget(const Collider* collider);

 private:
  struct Touching {
    Side a, b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Call {
    Phase phase;
    bool trigger;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    std::vector<ContactPoint> contacts;
  };
  using Key = std::pair<int, int>;  // instance ids, lower first: a fixed order from run to run

  void Send(const Call& call, bool fromA) const;

  std::map<Key, Touching> previous_, current_;
};

}  // namespace engine
