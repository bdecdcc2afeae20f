#pragma once
// Dead: the death sound and animation, and 2 s later "battle_fail", whose end
// sends "GAME_RESULT" with "fail". The wait for the sound is a battle timer
// made after the enemy side was paused, so it runs.

#include "combat/player/states/PlayerStateBase.h"
#include "core/assets/AudioManager.h"
#include "core/mvc/ApplicationFacade.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerDeath : public PlayerStateBase<T> {
 public:
  static constexpr float kDelay = 2.0f;  // seconds of game time before "battle_fail"

  void OnEnter(IFsm<T>&) override {
    AudioManager::Instance().PlaySpeciSound("battle_death", false);
    elapsed = 0;
    isStart = true;
    if (T* owner = body.get(); owner && owner->PlayerAnimator) owner->PlayerAnimator->CrossFade("death", 0);
  }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    if (!isStart) return;
    elapsed += elapseSeconds;
    if (elapsed < kDelay) return;
    isStart = false;
    AudioManager::Instance().SoundFinishCallBack("battle_fail", [] {
      ApplicationFacade::Instance().SendNotification("GAME_RESULT", engine::Value("fail"));
    });
  }

  float elapsed = 0;
  bool isStart = false;

 private:
  using PlayerStateBase<T>::body;
};

}  // namespace MerrowGames::Framework::Fsm
