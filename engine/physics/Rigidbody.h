#pragma once
// A body moved by the simulation at each fixed step, with the colliders on
// its object and below it (those without a nearer body of their own) as its
// shape. A dynamic body falls under gravity, takes forces and is pushed by
// contacts; its transform is written after every step. A kinematic body
// follows its transform (or MovePosition) and pushes dynamic bodies, but
// takes no forces and passes static colliders.
//
// Drag: every step the velocity is divided by (1 + drag * step). The centre
// of mass is the object's origin.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct BodyEntry;

enum class ForceMode {
  Force,           // mass * distance / time^2, spread over the step
  Acceleration,    // distance / time^2, spread over the step, whatever the mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, at once, whatever the mass
};

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass; }
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag) { angularDrag_ = angularDrag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

  // World units per second; radians per second about each world axis. A body
  // that leaves the world comes back at rest.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& angularVelocity);

  // Applied at the next fixed step; ignored by kinematic bodies and while out of the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Moves the body there during the next fixed step (a kinematic body sweeps,
  // pushing what is in the way; a dynamic one jumps).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void Reflect(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // What the next step applies, summed per force mode.
  struct Pending {
    Vector3 linear[4];
    Vector3 angular[4];
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
  };

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Pending pending_;
  Vector3 velocity_, angularVelocity_;  // while out of the world: what it will start with
  BodyEntry* entry_ = nullptr;          // owned by the world while the body is in it
};

}  // namespace engine
