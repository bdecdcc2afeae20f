/*
 * Moves an object along the corners that Navigation finds for its destination. SetDestination
 * stores the path, and each Advance picks a speed, spends that frame's distance on the corners,
 * removes those it passes and turns the object. Reaching the stopping distance, warping or
 * disabling the agent drops the path together with its speed. Distances count on the ground plane
 * only, and walking leaves the object's height unchanged.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"

namespace engine {
namespace {
Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
}  // namespace

void NavMeshAgent::SetIsStopped(bool isStopped) {
  isStopped_ = isStopped;
  // The path is kept, so clearing the flag resumes it, accelerating from 0.
  if (isStopped) currentSpeed_ = 0, velocity_ = Vector3::zero;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
  if (!isActiveAndEnabled()) {
    Debug::LogError("SetDestination on the navigation agent of '" + name() +
                    "', which is disabled or on an inactive object; it is ignored");
    return false;
  }
  destination_ = destination;
  // The current speed is left alone, so an agent given a new destination while moving doesn't
  // start over from rest.
  corners_ = Navigation::Get().FindPath(transform()->position(), destination);
  hasPath_ = true;
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0;
  float total = 0;
  Vector3 at = Flat(transform()->position());
  // Adds up the legs from the present position: standing at (0,0,0) with corners (3,0,0) and
  // (3,0,4), the result is 3 + 4 = 7.
  for (const Vector3& corner : corners_) {
    total += (Flat(corner) - at).magnitude();
    at = Flat(corner);
  }
  return total;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  transform()->SetPosition(position);
  // The stored corners lead on from the old position and mean nothing at the new one.
  ResetPath();
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  corners_.clear();
  currentSpeed_ = 0;
  velocity_ = Vector3::zero;
}

void NavMeshAgent::Reflect(Fields& fields) {
  fields("speed", speed_);
  fields("angularSpeed", angularSpeed_);
  fields("acceleration", acceleration_);
  fields("stoppingDistance", stoppingDistance_);
  fields("autoBraking", autoBraking_);
  fields("updateRotation", updateRotation_);
}

void NavMeshAgent::OnEnable() {
  if (Engine::Exists()) Navigation::Get().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
  // The path goes too, so an agent enabled again stands still until it gets a new destination.
  ResetPath();
  if (Navigation* navigation = Navigation::IfExists()) navigation->RemoveAgent(this);
}

void NavMeshAgent::Advance(float dt) {
  if (!hasPath_ || isStopped_ || dt <= 0) return;
  Transform* t = transform();
  const Vector3 start = t->position();
  const float toStop = remainingDistance() - stoppingDistance_;
  // Already within the stopping distance: the path ends here without a move.
  if (toStop <= 0) {
    Arrive(start);
    return;
  }
  float wanted = speed_;
  // The highest speed from which `acceleration_` can still brake to 0 over the way left, v =
  // sqrt(2as): with acceleration 8 and 4 units left, sqrt(64) = 8.
  if (autoBraking_) wanted = std::min(wanted, std::sqrt(2 * std::max(acceleration_, 0.0f) * toStop));
  // Speeding up is limited by the acceleration, while slowing down to `wanted` happens at once.
  currentSpeed_ = currentSpeed_ < wanted ? std::min(wanted, currentSpeed_ + acceleration_ * dt) : wanted;
  // Capped so that a long frame cannot carry the agent past its stopping point.
  float step = std::min(currentSpeed_ * dt, toStop);
  // Walk the corners; the heights stay the agent's own.
  Vector3 at = Flat(start), heading;
  // One step may cross several corners: with step 5 and a first leg of 3, that corner is removed
  // and the other 2 go into the next leg.
  while (step > 0 && !corners_.empty()) {
    Vector3 leg = Flat(corners_.front()) - at;
    float length = leg.magnitude();
    // A leg of no length has no direction, so the previous heading stands.
    if (length > 0) heading = leg / length;
    if (step < length) {
      at += heading * step;
      break;
    }
    at = Flat(corners_.front());
    step -= length;
    corners_.erase(corners_.begin());
  }
  const Vector3 position(at.x, start.y, at.z);
  // Compares the distance before the cap, so this is true exactly when the step used up all the
  // way left.
  if (currentSpeed_ * dt >= toStop) {
    Arrive(position);
    return;
  }
  t->SetPosition(position);
  velocity_ = heading * currentSpeed_;
  TurnToward(heading, dt);
}

void NavMeshAgent::Arrive(const Vector3& position) {
  transform()->SetPosition(position);
  ResetPath();
}

void NavMeshAgent::TurnToward(const Vector3& direction, float dt) {
  // A zero direction gives no rotation to look along. Headings have no height part, so the turn
  // aims at a level direction.
  if (!updateRotation_ || direction == Vector3::zero) return;
  Transform* t = transform();
  t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(direction), angularSpeed_ * dt));
}

}  // namespace engine
