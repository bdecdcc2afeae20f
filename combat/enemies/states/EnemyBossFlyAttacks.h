#pragma once
// The boss's two attacks, on the attack state's fields (the target cover
// point, the timeline), each ending in the hover with its weak points shown:
//   EnemyBossFlyAttack    the missile volley: the warning and the player's cover tip at 1.0 s, the volley and
//                         the grenade marker at the cover point at 3.0 s, the end at 5.5 s or as soon as both
//                         missile pods are destroyed.
//   EnemyBossFlyAttack_2  the gun burst: the warning at r in [1, 2] s, the burst at r + 2.5 s, the end at
//                         r + 4.4 s or as soon as the gun pod is destroyed.
// Both turn the boss to the cover point over 0.7 s on entry, ending whatever else moved it.

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/player/PlayerManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace MerrowGames::Framework::Fsm {

// The entry both attacks share: the player's cover point as the target, aimed at its position.
template <class T>
class EnemyBossAttackBase : public EnemyAttack<T> {
 public:
  static constexpr float kTurnSeconds = 0.7f;

 protected:
  EnemyBossFly* Boss() const { return static_cast<EnemyBossFly*>(this->enemyEnity.get()); }

  void Aim(EnemyBossFly& boss) {
    this->_curTime = 0;
    this->isWarning = this->isShoot = false;
    this->targetHidePoint = PlayerTarget::CoverPoint();
    boss.CurPlayerHidePoint = this->targetHidePoint;
    this->targetPos = this->targetHidePoint ? this->targetHidePoint->transform()->position()
                                            : PlayerTarget::HitPosition(boss);
    engine::Tweens::Kill(boss.transform());
    engine::Tweens::LookAt(boss.transform(), this->targetPos, kTurnSeconds);
  }

  void BackToHover(EnemyBossFly& boss) {
    boss.ChangeFsmState(EnemyState::SquatIdle);
    boss.ShowWeakness();
  }
};

template <class T>
class EnemyBossFlyAttack : public EnemyBossAttackBase<T> {
 public:
  static constexpr float kWarningAt = 1;
  static constexpr float kVolleyAt = 3;
  static constexpr float kEndAt = 5.5f;

  void OnEnter(IFsm<T>& fsm) override {
    if (EnemyBossFly* boss = this->Boss()) this->Aim(*boss);
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyBossFly* boss = this->Boss();
    if (!boss) return;
    if (boss->SidePodsDead()) {
      StateFinish(fsm);
      return;
    }
    this->_curTime += elapseSeconds;
    if (!this->isWarning && this->_curTime >= kWarningAt) {
      this->isWarning = true;
      boss->AttackWarning(this->kWarningSeconds);
      PlayerManager::Instance().BossMissleAttack(this->targetHidePoint.get());
    }
    if (!this->isShoot && this->_curTime >= kVolleyAt) {
      this->isShoot = true;
      boss->Shoot(this->targetPos, this->targetPos);
      EnemyManager::Instance().ShowBombWarnning(this->targetHidePoint.get());
    }
    if (this->_curTime >= kEndAt) StateFinish(fsm);
  }

  void StateFinish(IFsm<T>& fsm) override {
    EnemyBossFly* boss = this->Boss();
    if (!boss) return;
    boss->StopAttack();
    EnemyManager::Instance().HideBombWarnning();
    this->BackToHover(*boss);
  }
};

template <class T>
class EnemyBossFlyAttack_2 : public EnemyBossAttackBase<T> {
 public:
  static constexpr float kBurstAfter = 2.5f;
  static constexpr float kEndAfter = 4.4f;

  void OnEnter(IFsm<T>& fsm) override {
    EnemyBossFly* boss = this->Boss();
    if (!boss) return;
    this->Aim(*boss);
    this->_randomTime = engine::Random::Range(1.0f, 2.0f);
    this->_delayTime = this->_randomTime + kBurstAfter;
    this->_stateTime = this->_randomTime + kEndAfter;
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyBossFly* boss = this->Boss();
    if (!boss) return;
    if (boss->GunPodDead()) {
      StateFinish(fsm);
      return;
    }
    this->_curTime += elapseSeconds;
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->isWarning = true;
      boss->AttackWarningTommy(this->kWarningSeconds);
    }
    if (!this->isShoot && this->_curTime >= this->_delayTime) {
      this->isShoot = true;
      boss->Shoot(this->targetPos);
    }
    if (this->_curTime >= this->_stateTime) StateFinish(fsm);
  }

  void StateFinish(IFsm<T>& fsm) override {
    EnemyBossFly* boss = this->Boss();
    if (!boss) return;
    boss->StopAttack();
    this->BackToHover(*boss);
  }
};

}  // namespace MerrowGames::Framework::Fsm
