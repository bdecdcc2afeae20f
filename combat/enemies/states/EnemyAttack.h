#pragma once
// Shoot, the rifleman's attack: after a start blend of "ShootAnimSpeed", a
// warning at a random r in [1, 2] s, the shot blend from r + 2.5 s (the burst
// leaves once it converges, and the nearest ally within reach is alerted) and
// the end at r + 3.5 s, then the stay-or-run decision (StateFinish). Times
// count the elapsed seconds of the state's updates, so a paused manager holds
// them. The kinds' attacks derive from it and change its steps.

#include <cmath>

#include "combat/battle/CareManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/player/PlayerManager.h"
#include "combat/enemies/states/EnemyStateBase.h"
#include "engine/core/Random.h"

namespace MerrowGames::Framework::Fsm {

// Moves the animator float "ShootAnimSpeed" toward `target` by Lerp(elapse x factor);
// true once it is within 0.1, when it is set exactly.
inline bool BlendShootAnimSpeed(EnemyEnity& enemy, float target, float elapseSeconds, float factor) {
  static constexpr float kSnap = 0.1f;
  engine::Animator* animator = enemy.EnemyAnimator.get();
  if (!animator) return true;
  const float value = engine::Mathf::Lerp(animator->GetFloat("ShootAnimSpeed"), target, elapseSeconds * factor);
  const bool converged = std::abs(value - target) < kSnap;
  animator->SetFloat("ShootAnimSpeed", converged ? target : value);
  return converged;
}

template <class T>
class EnemyAttack : public EnemyStateBase<T> {
 public:
  static constexpr float kBlendFactor = 5;
  static constexpr float kWarningSeconds = 2;

  void OnEnter(IFsm<T>& fsm) override { Begin(1, 2, 2.5f, 3.5f); }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (!isStartBlend) {
      isStartBlend = BlendShootAnimSpeed(*enemy, targetStartShootAnimSpeed, elapseSeconds, kBlendFactor);
      return;
    }
    RunTimeline(fsm, *enemy, elapseSeconds);
  }

  // Slot 10: the end of an attack, the stay-or-run decision.
  virtual void StateFinish(IFsm<T>& fsm) {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    enemy->StateLoopTimes += 1;
    enemy->StopAttack();
    const EnemyHidePoint* point = enemy->CurHidePoint();
    if (!point) {
      enemy->StateLoopTimes = 0;
      enemy->ChangeFsmState(EnemyState::Run);
      return;
    }
    const BarrierType barrier = point->barrierType;
    if (barrier == BarrierType::None) {
      enemy->StateCareLoopTimes = 0;
      const float stayAt = static_cast<float>(enemy->GetRateByBarrierType(point) + 10 * enemy->StateLoopTimes);
      if (engine::Random::Range(0.0f, 100.0f) >= stayAt) {
        enemy->ChangeStateByBarrierType(BarrierType::None);
        enemy->AddBarrierTypeList(barrier);
      } else {
        enemy->StateLoopTimes = 0;
        enemy->ChangeFsmState(EnemyState::Run);
      }
      return;
    }
    if (enemy->StateCareLoopTimes > 0) {
      enemy->StateCareLoopTimes = 0;
      enemy->StateLoopTimes = 0;
      enemy->ChangeFsmState(EnemyState::Run);
      return;
    }
    const BarrierType next =
        CareManager::Instance().CareNewBarrierTypeByOne(enemy->oldBarrierTypeList, enemy->shootTimeList, barrier);
    if (next != barrier) enemy->StateCareLoopTimes += 1;
    enemy->ChangeStateByBarrierType(next);
  }

 protected:
  // The entry every rifle attack shares: r drawn in [rMin, rMax], the shot and the end
  // after it, the blend targets by posture, the player's hit position and cover point.
  void Begin(float rMin, float rMax, float shotAfter, float endAfter) {
    _curTime = 0;
    isShoot = isBlend = isStartBlend = isWarning = false;
    _randomTime = engine::Random::Range(rMin, rMax);
    _delayTime = _randomTime + shotAfter;
    _stateTime = _randomTime + endAfter;
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    targetStartShootAnimSpeed = enemy->IsSquatAttack ? 2.0f : 0.0f;
    targetShootAnimSpeed = enemy->IsSquatAttack ? 3.0f : 1.0f;
    targetPos = PlayerTarget::HitPosition(*enemy);
    enemy->FaceAtOwnHeight(targetPos);
    targetHidePoint = PlayerTarget::CoverPoint();
    enemy->CurPlayerHidePoint = targetHidePoint;
  }

  // Warning, shot and end, in this order within one frame.
  void RunTimeline(IFsm<T>& fsm, EnemyEnity& enemy, float elapseSeconds) {
    _curTime += elapseSeconds;
    if (!isWarning && _curTime >= _randomTime) {
      Warn(enemy);
      isWarning = true;
    }
    if (_curTime >= _delayTime && !isShoot && !isBlend && ShotReady(enemy, elapseSeconds)) {
      isBlend = true;
      Fire(enemy);
      isShoot = true;
      AlertAlly(enemy);
    }
    if (_curTime >= _stateTime) StateFinish(fsm);
  }

  // The warning icon, and the enemy counts toward the player's cover-change tip.
  virtual void Warn(EnemyEnity& enemy) {
    enemy.AttackWarning(kWarningSeconds);
    PlayerManager::Instance().MoveTipsHandle(targetHidePoint.get(), &enemy);
  }
  // The shot goes once the shot blend has converged.
  virtual bool ShotReady(EnemyEnity& enemy, float elapseSeconds) {
    return BlendShootAnimSpeed(enemy, targetShootAnimSpeed, elapseSeconds, kBlendFactor);
  }
  virtual void Fire(EnemyEnity& enemy) {
    if (enemy.EnemyAnimator) enemy.EnemyAnimator->Play("Shoot", 0, 0);
    enemy.Shoot(CoverPosition(), targetPos);
  }

  // The nearest living ally within the enemy's reach reacts as to a hit.
  static void AlertAlly(EnemyEnity& enemy) {
    if (EnemyEnity* ally = EnemyManager::Instance().CalEnemyDistance(&enemy, enemy.PerceptionDis))
      ally->TryTrrigerAttack();
  }

  engine::Vector3 CoverPosition() const {
    return targetHidePoint ? targetHidePoint->transform()->position() : targetPos;
  }

  float _curTime = 0;
  float _randomTime = 0;
  float _delayTime = 0;
  float _stateTime = 0;
  bool isWarning = false;
  bool isShoot = false;
  engine::Vector3 targetPos;
  engine::Ref<PlayerHidePoint> targetHidePoint;
  bool isStartBlend = false;
  float targetStartShootAnimSpeed = 0;
  bool isBlend = false;
  float targetShootAnimSpeed = 1;
};

}  // namespace MerrowGames::Framework::Fsm
