#pragma once
// The rocket man's attack: a reload of 1.08 s at the first attack after Init
// and after every rocket, the start blend, the token step at r in [1, 2] s (the
// attack ends at once when another thrower holds it), the shot animation at
// r + 2.5 s once its blend converges (an ally is alerted), the fire at r + 4.32 s
// and the end at r + 5.32 s. The rocket arrives after the attack has ended.

#include "combat/enemies/EnemyRocket.h"
#include "combat/enemies/states/EnemyAttack.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class RocketAttack : public EnemyAttack<T> {
 public:
  static constexpr float kBlendFactor = 3;
  static constexpr float kReloadSeconds = 1.08f;

  void OnInit(IFsm<T>& fsm) override {
    EnemyAttack<T>::OnInit(fsm);
    enemyRocket = dynamic_cast<EnemyRocket*>(fsm.owner());
  }

  void OnEnter(IFsm<T>& fsm) override {
    EnemyRocket* rocket = enemyRocket.get();
    if (!rocket) return;
    this->Begin(1, 2, 2.5f, 5.32f);
    isFire = false;
    _fireAnitTime = this->_randomTime + 4.32f;
    this->targetStartShootAnimSpeed = 0;
    this->targetShootAnimSpeed = 1;
    isHasPlayFinishReload = false;
    if (!rocket->IsHasReload) {
      _reloadTime = 0;
      isReload = false;
      if (rocket->EnemyAnimator) rocket->EnemyAnimator->SetBool("IsReload", true);
      rocket->IsHasReload = true;
    } else {
      isReload = true;
    }
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyRocket* rocket = enemyRocket.get();
    if (!rocket) return;
    _reloadTime += elapseSeconds;
    if (!isReload) {
      isReload = true;
      return;
    }
    if (!isHasPlayFinishReload && _reloadTime >= kReloadSeconds) {
      isHasPlayFinishReload = true;
      if (rocket->EnemyAnimator) rocket->EnemyAnimator->SetBool("IsReload", false);
    }
    if (!this->isStartBlend) {
      this->isStartBlend = BlendShootAnimSpeed(*rocket, this->targetStartShootAnimSpeed, elapseSeconds, kBlendFactor);
      return;
    }
    this->_curTime += elapseSeconds;
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->isWarning = true;
      if (!rocket->TryTakeToken(this->targetHidePoint.get())) {
        this->StateFinish(fsm);
        return;
      }
    }
    if (this->_curTime >= this->_delayTime && !this->isShoot && !this->isBlend &&
        BlendShootAnimSpeed(*rocket, this->targetShootAnimSpeed, elapseSeconds, kBlendFactor)) {
      this->isBlend = true;
      if (rocket->EnemyAnimator) rocket->EnemyAnimator->Play("Shoot", 0, 0);
      this->isShoot = true;
      this->AlertAlly(*rocket);
    }
    if (!isFire && this->_curTime >= _fireAnitTime) {
      isFire = true;
      rocket->Shoot(this->CoverPosition(), this->targetPos);
      rocket->IsHasReload = false;
    }
    if (this->_curTime >= this->_stateTime) this->StateFinish(fsm);
  }

 private:
  engine::Ref<EnemyRocket> enemyRocket;
  bool isFire = false;
  float _fireAnitTime = 0;
  float _reloadTime = 0;
  bool isReload = false;
  bool isHasPlayFinishReload = false;
};

}  // namespace MerrowGames::Framework::Fsm
