#pragma once
// The rocket man: after a reload he fires a rocket that flies 2.5 s along a
// curved path at the player's cover point, with an incoming-missile marker;
// it reaches the player behind cover and can be shot down. The launch leaves
// 0.2 s after the fire sound on a battle timer of his own, so it pauses with
// the battle and his death cancels only his launch.

#include <memory>
#include <string>

#include "combat/enemies/EnemyThrower.h"

class EnemyRocket : public EnemyThrower {
 public:
  static constexpr float kLaunchDelay = 0.2f;
  static constexpr float kRocketScale = 0.5f;
  static constexpr float kFlightSeconds = 2.5f;
  static constexpr float kStartScale = 0.7f;
  static constexpr float kEndScale = 1.2f;

  void Init(int EnemyId, int type, int objId, int hp) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  void AttackWarning(float _delayTime) override;
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  void DamageCheck() override;
  void InitFsm() override;

  // The rocket from `pos` with rotation `rota` to `playerHidePoint`.
  void CreateRocketBullet(const engine::Vector3& playerHidePoint, const engine::Quaternion& rota,
                          const engine::Vector3& pos);
  // The battle timer of this rocket man's pending launch.
  std::string LaunchTimerName() const;

  bool IsHasReload = false;  // a rocket is loaded
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyEnity>> rocketFsm;

 protected:
  void ChangeKindState(EnemyState _state) override;
  // Fired but not yet launched: the token has no rocket to give it back yet.
  bool HoldsToken() const override { return IsReadyBombing || isLaunchPending; }
  void ForgetToken() override;

 private:
  bool isLaunchPending = false;
};
