#pragma once
// Dead: the body stops, plays its death, turns toward the player, stops
// casting its shadow and dissolves at one unit a second from the animation's
// end; when the state's time is up the object goes back to its pool, the
// crosshair's colour is refreshed and the machine idles in None. The shield
// man and the grenadier die with other times or without the cross-fade.

#include "combat/enemies/PlayerTarget.h"
#include "combat/player/PlayerManager.h"
#include "combat/enemies/states/EnemyStateBase.h"
#include "core/mvc/ApplicationFacade.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class EnemyDead : public EnemyStateBase<T> {
 public:
  static constexpr float kTurnSpeed = 50;

  // animTime: when the dissolve starts; stateTime: when the body is gone.
  explicit EnemyDead(float animTime = 0.667f, float stateTime = 2.0f, bool crossFade = true,
                     bool disableAgent = false)
      : _animTime(animTime), _stateTime(stateTime), _crossFade(crossFade), _disableAgent(disableAgent) {}

  void OnEnter(IFsm<T>& fsm) override {
    _curTime = 0;
    isPlayfinish = false;
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    enemy->StopAgent();
    if (_disableAgent && enemy->AIAgent) enemy->AIAgent->SetEnabled(false);
    if (_crossFade && enemy->EnemyAnimator) enemy->EnemyAnimator->CrossFade("Dead", 0, 0);
    enemy->RotateAnim(_stateTime, enemy->AtOwnHeight(PlayerTarget::HitPosition(*enemy)), kTurnSpeed);
  }

  void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) override {
    EnemyEnity* enemy = this->enemyEnity.get();
    if (!enemy) return;
    _curTime += elapseSeconds;
    if (_curTime >= _animTime) {
      isPlayfinish = true;
      enemy->IsShowShadow = false;
      if (enemy->CurDissovleThreshold <= 1) enemy->DissovleEffect(enemy->CurDissovleThreshold + elapseSeconds);
    }
    if (_curTime >= _stateTime) StateFinish(*enemy);
  }

 protected:
  void StateFinish(EnemyEnity& enemy) {
    enemy.gameObject()->SetActive(false);
    ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_AIMCOLOR", PlayerManager::Instance().IsAimAtEnemy());
    enemy.ChangeFsmState(EnemyState::None);
  }

  float _curTime = 0;
  float _animTime;
  bool isPlayfinish = false;
  float _stateTime;
  bool _crossFade;
  bool _disableAgent;
};

}  // namespace MerrowGames::Framework::Fsm
