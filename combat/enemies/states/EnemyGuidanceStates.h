#pragma once
// The tutorial enemy's states. Its run goes to the cover point the tutorial
// reserved for it and always ends in its attack. Its attack first eases
// "ShootAnimSpeed" to 0 over 0.5 s; at step One it only asks for the stage
// hint; from step Two it waits for its turn, then warns at r in [0.5, 1] s,
// fires the shield man's blasts at r + 2.5 s and ends at r + 3.8 s, staying in
// its attack and handing the turn on.

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/enemies/states/EnemyMove.h"
#include "engine/tween/Tweens.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyGuidanceMove : public EnemyMove<T> {
 protected:
  EnemyHidePoint* SelectPoint(EnemyEnity& enemy) override { return enemy.CurHidePoint(); }
  void Turn(EnemyEnity&, const engine::Vector3&) override {}
  void Arrive(EnemyEnity& enemy) override { enemy.ChangeFsmState(EnemyState::Shoot); }
};

template <class T>
class EnemyGuidanceAttack : public EnemyAttack<T> {
 public:
  static constexpr float kEaseSeconds = 0.5f;

  void OnInit(IFsm<T>& fsm) override {
    EnemyAttack<T>::OnInit(fsm);
    guidanceEnity = fsm.owner();
  }

  void OnEnter(IFsm<T>& fsm) override {
    EnemyGuidanceEnity* enemy = guidanceEnity.get();
    if (!enemy) return;
    EaseShootAnimSpeed(*enemy);
    enemy->FaceAtOwnHeight(PlayerTarget::HitPosition(*enemy));
    if (GuidanceManager::Instance().GetCurGuidance() == Guidance::One) {
      GuidanceManager::Instance().TriggerGuidanceBattleUI();
      return;
    }
    this->Begin(0.5f, 1.0f, 2.5f, 3.8f);
    EnemyManager::Instance().SetGuidanceEnemyState();
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyGuidanceEnity* enemy = guidanceEnity.get();
    if (!enemy || !enemy->canShoot) return;
    EnemyAttack<T>::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  }

  void OnLeave(IFsm<T>& fsm, bool isShutdown) override { easeTween.Kill(); }

  void StateFinish(IFsm<T>& fsm) override {
    EnemyGuidanceEnity* enemy = guidanceEnity.get();
    if (!enemy) return;
    enemy->StateLoopTimes += 1;
    enemy->StopAttack();
    enemy->canShoot = false;
    EnemyManager::Instance().SetGuidanceEnemyState();
    enemy->ChangeFsmState(EnemyState::Shoot);
  }

 private:
  void EaseShootAnimSpeed(EnemyGuidanceEnity& enemy) {
    easeTween.Kill();
    engine::Ref<engine::Animator> animator = enemy.EnemyAnimator;
    if (!animator) return;
    easeTween = engine::Tweens::To<float>(
                    [animator] { return animator ? animator->GetFloat("ShootAnimSpeed") : 0.0f; },
                    [animator](const float& value) {
                      if (animator) animator->SetFloat("ShootAnimSpeed", value);
                    },
                    0.0f, kEaseSeconds)
                    .SetTarget(animator.get());
  }

  engine::Ref<EnemyGuidanceEnity> guidanceEnity;
  engine::Tween easeTween;  // reads as inactive once it has run
};

}  // namespace MerrowGames::Framework::Fsm
