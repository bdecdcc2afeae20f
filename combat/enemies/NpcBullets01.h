#pragma once
// The bullet of the enemy soldiers and snipers. At launch a ray from the
// bullet toward its target decides where the flight ends: against the player
// alone (and the ground) while the player is out of cover, against cover and
// scenery too while the player hides, so only an exposed player is reached.
// It then flies there, shrinks away and goes back to the enemy manager's pool
// 0.4 s later; reaching the player's collider runs the firing enemy's damage
// action, anything else shows the obstacle spark. A ray that finds nothing
// lets the bullet fly on along its facing for 2 s before it is hidden.
//
// The boss gun's bullet is the same flight, bigger and faster
// (NpcBullets02_boss); the virtual steps below are where they differ.

#include <functional>
#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

class NpcBullets01 : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 50;          // metres per second
  static constexpr float kMaxDistance = 5000;  // of the launch ray
  static constexpr float kArriveDistance = 0.1f;
  static constexpr float kNoHitSeconds = 2;      // the flight on without a hit, then hidden
  static constexpr float kAfterImpactSeconds = 0.4f;
  static constexpr float kObstacleSparkScale = 0.2f;

  // `playerHidePoint` and `isHurt` do not steer the bullet: the target and the action do.
  void StartMoveToTarget(const engine::Vector3& playerHidePoint, const engine::Vector3& target, bool isHurt,
                         std::function<void()> callback);
  // Stops the flight and hides the bullet (the win).
  void RecycleBullet();

  void Update() override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override { f("HideTime", HideTime); }

  std::shared_ptr<Timer> recycleTimer;  // the hide after a flight without a hit
  std::shared_ptr<Timer> delayTimer;    // the hide after the impact
  float HideTime = 0.1f;                // seconds in which the bullet's length shrinks to 0 at impact
  engine::Vector3 TargetHitPos;
  bool isStartMove = false;  // flying to a hit
  bool isNoHitMove = false;  // flying on without a hit
  bool isHit = false;
  engine::RaycastHit hitInfo;
  std::function<void()> HitCallBack;

 protected:
  virtual float Speed() const { return kSpeed; }
  virtual float StartScale() const { return 1; }
  // What a hit on anything but the player shows at the hit point.
  virtual void ShowObstacleImpact();
  virtual void BackToPool();

 private:
  void Arrive();
  void CancelTimers();
};
