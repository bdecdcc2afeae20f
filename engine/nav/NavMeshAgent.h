#pragma once
// Moves its object toward a destination on the ground plane, once a frame on
// game time: straight, or along the level's walkable graph (NavGraph). The
// path is found at once by SetDestination. The agent speeds up by
// `acceleration` to `speed`, with auto-braking slows so as to stop where the
// path ends (`stoppingDistance` short of the destination), and turns toward
// its motion at `angularSpeed` degrees a second. On arrival it stands exactly
// there, with no path, zero velocity and a remaining distance of 0. Heights
// are left alone: the agent keeps its own.
//
// Disabled, it keeps no path and moves nothing, so placing its object then
// and enabling it keeps that place.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshAgent : public Behaviour {
 public:
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float angularSpeed) { angularSpeed_ = angularSpeed; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float stoppingDistance) { stoppingDistance_ = stoppingDistance; }
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool autoBraking) { autoBraking_ = autoBraking; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool updateRotation) { updateRotation_ = updateRotation; }
  // A stopped agent stands still and keeps its path, to go on when it is no longer stopped.
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool isStopped);

  // Finds the path at once. False (and an error in the log) when the agent is
  // disabled or its object inactive.
  bool SetDestination(const Vector3& destination);
  const Vector3& destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  Vector3 velocity() const { return isStopped_ ? Vector3::zero : velocity_; }
  // Along the path, from where the agent stands to its end; 0 without a path.
  float remainingDistance() const;
  // Puts the object at `position` at once, dropping the path.
  bool Warp(const Vector3& position);
  void ResetPath();

  void Reflect(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  void Advance(float dt);
  void Arrive(const Vector3& position);
  void TurnToward(const Vector3& direction, float dt);

  float speed_ = 3.5f;
  float angularSpeed_ = 120;
  float acceleration_ = 8;
  float stoppingDistance_ = 0;
  bool autoBraking_ = true;
  bool updateRotation_ = true;
  bool isStopped_ = false;

  Vector3 destination_;
  bool hasPath_ = false;
  std::vector<Vector3> corners_;  // still ahead, the destination last
  float currentSpeed_ = 0;
  Vector3 velocity_;
};

}  // namespace engine
