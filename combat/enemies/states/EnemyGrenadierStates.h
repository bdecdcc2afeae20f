#pragma once
// The grenadier's attack: the token step at r in [1, 2] s (the attack ends at
// once when another thrower holds it), the throw animation at r + 2 s, the
// grenade leaves at r + 2.7 s, the attack ends at r + 6.5 s. He alerts no ally
// and aims at the player's cover point, not at the player. His death has no
// cross-fade.

#include "combat/enemies/EnemyGrenadier.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/enemies/states/EnemyDead.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyGrenadierAttack : public EnemyAttack<T> {
 public:
  static constexpr float kThrowPose = 2;  // after r: the throw animation
  static constexpr float _antiTime = 0.7f;  // after the animation: the grenade leaves the hand

  void OnInit(IFsm<T>& fsm) override {
    EnemyAttack<T>::OnInit(fsm);
    enemygrenadierEnity = fsm.owner();
  }

  void OnEnter(IFsm<T>& fsm) override {
    this->_curTime = 0;
    isPlaying = this->isShoot = this->isWarning = false;
    this->_randomTime = engine::Random::Range(1.0f, 2.0f);
    this->_delayTime = this->_randomTime + kThrowPose;
    this->_stateTime = this->_randomTime + 6.5f;
    EnemyGrenadier* grenadier = enemygrenadierEnity.get();
    if (!grenadier) return;
    if (grenadier->EnemyAnimator) grenadier->EnemyAnimator->SetFloat("ShootAnimSpeed", 2);
    playerHidePoint = PlayerTarget::CoverPoint();
    this->targetPos = playerHidePoint ? playerHidePoint->transform()->position() : PlayerTarget::HitPosition(*grenadier);
    grenadier->FaceAtOwnHeight(this->targetPos);
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyGrenadier* grenadier = enemygrenadierEnity.get();
    if (!grenadier) return;
    this->_curTime += elapseSeconds;
    if (!this->isWarning && this->_curTime >= this->_randomTime) {
      this->isWarning = true;
      if (!grenadier->TryTakeToken(playerHidePoint.get())) {
        this->StateFinish(fsm);
        return;
      }
    }
    if (!isPlaying && this->_curTime >= this->_delayTime) {
      isPlaying = true;
      if (grenadier->EnemyAnimator) {
        grenadier->EnemyAnimator->SetFloat("ShootAnimSpeed", 3);
        grenadier->EnemyAnimator->Play("Shoot", 0, 0);
      }
    }
    if (!this->isShoot && this->_curTime >= this->_delayTime + _antiTime) {
      grenadier->Shoot(this->targetPos, this->targetPos);
      this->isShoot = true;
      grenadier->StopAttack();
    }
    if (this->_curTime >= this->_stateTime) {
      grenadier->ShowBomb(true);
      this->StateFinish(fsm);
    }
  }

 private:
  engine::Ref<EnemyGrenadier> enemygrenadierEnity;
  bool isPlaying = false;
  engine::Ref<PlayerHidePoint> playerHidePoint;
};

template <class T>
class EnemyGrenadierDead : public EnemyDead<T> {
 public:
  EnemyGrenadierDead() : EnemyDead<T>(0.667f, 2.0f, false, false) {}
};

}  // namespace MerrowGames::Framework::Fsm
