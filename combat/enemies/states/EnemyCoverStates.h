#pragma once
// Crouching behind cover: SquatIdle (0.2 s, then peeking), SquatLooking and
// StandbyLooking (peeking for a while, then the peek decision: attack, or run
// to another point). Each sets the animator's "LeftRight" to the side its
// cover point leans out to.

#include "combat/battle/CareManager.h"
#include "combat/enemies/states/EnemyStateBase.h"
#include "engine/core/Random.h"

namespace MerrowGames::Framework::Fsm {

// The end of a peek: attack when a draw of [0, 100] reaches the point's run-away
// rate plus 10 per attack made from it, or when the assist asks for one; else run.
inline void EnemyPeekDecision(EnemyEnity& enemy) {
  const EnemyHidePoint* point = enemy.CurHidePoint();
  const float threshold = static_cast<float>(enemy.GetRateByBarrierType(point) + 10 * enemy.StateLoopTimes);
  if (engine::Random::Range(0.0f, 100.0f) >= threshold ||
      CareManager::Instance().CheckCareNewBarrierTypeByOne(enemy.oldBarrierTypeList, enemy.shootTimeList)) {
    enemy.ChangeFsmState(EnemyState::Shoot);
    return;
  }
  enemy.StateLoopTimes = 0;
  enemy.ChangeFsmState(EnemyState::Run);
}

// One timed stay behind cover; `Next` runs when the stay is over.
template <class T>
class EnemyCoverState : public EnemyStateBase<T> {
 public:
  void OnEnter(IFsm<T>& fsm) override {
    _curTime = 0;
    _stateTime = StayTime();
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    if (const EnemyHidePoint* point = enemy->CurHidePoint()) directionType = point->EnemyDirType;
    if (SetsLeftRight() && enemy->EnemyAnimator)
      enemy->EnemyAnimator->SetFloat("LeftRight", static_cast<float>(directionType));
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    _curTime += elapseSeconds;
    if (_curTime < _stateTime) return;
    if (EnemyEnity* enemy = this->enemyEnity.get()) Next(*enemy);
  }

 protected:
  virtual float StayTime() const = 0;
  virtual bool SetsLeftRight() const { return true; }
  virtual void Next(EnemyEnity& enemy) = 0;

  float _curTime = 0;
  float _stateTime = 0;
  DirectionType directionType = DirectionType::Left;
};

template <class T>
class EnemySquatIdle : public EnemyCoverState<T> {
 protected:
  float StayTime() const override { return 0.2f; }
  void Next(EnemyEnity& enemy) override { enemy.ChangeFsmState(EnemyState::SquatLooking); }
};

template <class T>
class EnemySquatLooking : public EnemyCoverState<T> {
 protected:
  float StayTime() const override { return 3.5f + engine::Random::Range(0.0f, 3.0f); }
  bool SetsLeftRight() const override { return false; }
  void Next(EnemyEnity& enemy) override { EnemyPeekDecision(enemy); }
};

template <class T>
class EnemyStandbyLooking : public EnemyCoverState<T> {
 protected:
  float StayTime() const override { return 4.39f + engine::Random::Range(0.0f, 3.0f); }
  void Next(EnemyEnity& enemy) override { EnemyPeekDecision(enemy); }
};

}  // namespace MerrowGames::Framework::Fsm
