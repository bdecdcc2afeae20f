#pragma once
// Run: the enemy takes another cover point (the nearest free one when it broke
// off a move, else a random free one) and runs there; on arrival it turns to
// the player and chooses by the point's cover kind. The kinds' runs change how
// the point is chosen, how the enemy turns and what it does on arrival.

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyStateBase.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyMove : public EnemyStateBase<T> {
 public:
  static constexpr float kTurnSeconds = 1;
  static constexpr float kTurnSpeed = 10;

  void OnEnter(IFsm<T>& fsm) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    targetPosPoint = SelectPoint(*enemy);
    if (!targetPosPoint) return;
    const engine::Vector3 target = targetPosPoint->transform()->position();
    enemy->MoveAgentTo(target);
    enemy->AddBarrierTypeList(targetPosPoint->barrierType);
    Turn(*enemy, target);
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy || !targetPosPoint) return;
    WhileMoving(*enemy);
    if (enemy->HasArrivedAt(targetPosPoint->transform()->position())) StateFinish(*enemy);
  }

 protected:
  // The point to run to: a new reservation, kept as the enemy's point.
  virtual EnemyHidePoint* SelectPoint(EnemyEnity& enemy) {
    EnemyManager::Instance().EnemyMoveToNextPoint(&enemy);
    return enemy.CurHidePoint();
  }
  virtual void Turn(EnemyEnity& enemy, const engine::Vector3& target) {
    enemy.RotateAnim(kTurnSeconds, enemy.AtOwnHeight(target), kTurnSpeed);
  }
  virtual void WhileMoving(EnemyEnity& enemy) {}
  virtual void Arrive(EnemyEnity& enemy) { enemy.CheckPosStateToArrive(targetPosPoint.get()); }

  void StateFinish(EnemyEnity& enemy) {
    enemy.IsBreakMove = false;
    enemy.StopAgent();
    Arrive(enemy);
  }

  engine::Ref<EnemyHidePoint> targetPosPoint;
};

}  // namespace MerrowGames::Framework::Fsm
