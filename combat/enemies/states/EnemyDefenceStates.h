#pragma once
// The shield man's states. His run faces the player all the way and sets the
// animator's "Move" to the side he strafes to; his attack has no blends (the
// animator's "shoot" drives it) and ends at r + 4 s; his death is driven by
// "EnemyState", lasts 3 s and switches his agent off.

#include "combat/enemies/PlayerTarget.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyDefenceMove : public EnemyMove<T> {
 protected:
  void Turn(EnemyEnity& enemy, const engine::Vector3& target) override {
    enemy.FaceAtOwnHeight(PlayerTarget::BodyPosition());
    const engine::Vector3 forward = enemy.transform()->forward();
    const engine::Vector3 toPoint = enemy.AtOwnHeight(target) - enemy.transform()->position();
    const float angle = engine::Vector3::Angle(toPoint, forward);
    const float side = engine::Vector3::Cross(forward, toPoint).y < 0 ? -1.0f : 1.0f;
    if (enemy.EnemyAnimator) enemy.EnemyAnimator->SetFloat("Move", side * angle / 90.0f);
  }
  void WhileMoving(EnemyEnity& enemy) override { enemy.FaceAtOwnHeight(PlayerTarget::BodyPosition()); }
};

template <class T>
class EnemyDefenceAttack : public EnemyAttack<T> {
 public:
  void OnEnter(IFsm<T>& fsm) override {
    this->Begin(1, 2, 2.5f, 4.0f);
    this->isStartBlend = true;
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy || !enemy->EnemyAnimator) return;
    enemy->EnemyAnimator->SetBool("shoot", false);
    enemy->EnemyAnimator->SetFloat("ShootAnimSpeed", 0);
  }

 protected:
  bool ShotReady(EnemyEnity&, float) override { return true; }
  void Fire(EnemyEnity& enemy) override {
    if (enemy.EnemyAnimator) enemy.EnemyAnimator->SetBool("shoot", true);
    enemy.Shoot(this->targetPos, this->targetPos);
  }
};

template <class T>
class EnemyDefenceDead : public EnemyDead<T> {
 public:
  EnemyDefenceDead() : EnemyDead<T>(1.667f, 3.0f, false, true) {}
};

}  // namespace MerrowGames::Framework::Fsm
