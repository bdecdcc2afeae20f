#pragma once
// The patrol before the player's first shot. WalkLook walks at a third of the
// agent's speed, without braking, between the enemy's cover point and its
// partner point (the first walk goes to the partner); StandLook stands 2 to 5
// s, then walks again.
// The player's first shot of the battle ends either at once: the enemy runs at
// full speed. `nextIndex` lives with the state, so it carries over when the
// object is reused for a later enemy.

#include <cmath>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyStateBase.h"
#include "combat/scene/SceneController.h"
#include "engine/core/Random.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyWalkLook : public EnemyStateBase<T> {
 public:
  static constexpr float kSlowDown = 3;
  static constexpr float kArrived = 0.1f;

  void OnEnter(IFsm<T>& fsm) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (EnemyHidePoint* point = enemy->CurHidePoint()) {
      firstPos = point->transform()->position();
      point->hasWalkLook = true;
    } else {
      firstPos = enemy->transform()->position();
    }
    if (!enemy->walkHidePoint) {
      enemy->walkHidePoint = SceneController::Instance().GetWalkLookEnemyHidePoint(enemy->enemyType, firstPos);
    }
    if (enemy->walkHidePoint) enemy->walkHidePoint->hasWalkLook = true;
    if (enemy->AIAgent) enemy->AIAgent->SetAutoBraking(false);
    nextIndex += 1;
    curTarget = nextIndex % 2 == 1 && enemy->walkHidePoint ? enemy->walkHidePoint->transform()->position() : firstPos;
    if (enemy->AIAgent) enemy->AIAgent->SetSpeed(enemy->curSpeed / kSlowDown);
    enemy->MoveAgentTo(curTarget);
    isFinish = false;
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (EnemyManager::Instance().IsPlayerShoot() && !isFinish) {
      isFinish = true;
      Finish(*enemy);
    } else if (!enemy->AIAgent || std::abs(enemy->AIAgent->remainingDistance()) < kArrived) {
      Finish(*enemy);
    }
  }

  // However the patrol ends (its own finish, a hit or an ally's alert), the agent is back at full speed
  // and brakes again: only the patrol walks slowly and without braking.
  void OnLeave(IFsm<T>& fsm, bool isShutdown) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy || !enemy->AIAgent) return;
    enemy->AIAgent->SetAutoBraking(true);
    enemy->AIAgent->SetSpeed(enemy->curSpeed);
  }

  int NextIndex() const { return nextIndex; }

 private:
  void Finish(EnemyEnity& enemy) {
    if (enemy.AIAgent) enemy.AIAgent->SetAutoBraking(true);
    if (isFinish) {
      if (enemy.AIAgent) enemy.AIAgent->SetSpeed(enemy.curSpeed);
      enemy.ChangeFsmState(EnemyState::Run);
    } else {
      enemy.StopAgent();
      enemy.ChangeFsmState(EnemyState::StandLook);
    }
  }

  engine::Vector3 firstPos;
  int nextIndex = 0;
  engine::Vector3 curTarget;
  bool isFinish = false;
};

template <class T>
class EnemyStandLook : public EnemyStateBase<T> {
 public:
  void OnEnter(IFsm<T>& fsm) override {
    curTime = 0;
    isFinish = isShoot = false;
    time = static_cast<float>(engine::Random::Range(2, 6));
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (EnemyHidePoint* point = enemy->CurHidePoint()) point->hasWalkLook = true;
    if (enemy->walkHidePoint) enemy->walkHidePoint->hasWalkLook = true;
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (EnemyManager::Instance().IsPlayerShoot() && !isShoot) {
      isShoot = true;
      if (enemy->AIAgent) enemy->AIAgent->SetSpeed(enemy->curSpeed);
      enemy->ChangeFsmState(EnemyState::Run);
      return;
    }
    if (isFinish) return;
    curTime += elapseSeconds;
    if (curTime >= time) {
      isFinish = true;
      enemy->ChangeFsmState(EnemyState::WalkLook);
    }
  }

 private:
  float time = 0;
  float curTime = 0;
  bool isFinish = false;
  bool isShoot = false;
};

}  // namespace MerrowGames::Framework::Fsm
