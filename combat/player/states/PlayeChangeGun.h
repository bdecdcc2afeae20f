#pragma once
// The gun change: the models swap at 0.333 s and the player is back in cover
// at 1.133 s, reloading at once when the gun taken up is empty.

#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayerStateBase.h"
#include "core/app/GameGlobalData.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayeChangeGun : public PlayerStateBase<T> {
 public:
  static constexpr float kSwapTime = 0.333f;  // seconds of game time
  static constexpr float kDuration = 1.133f;

  void OnEnter(IFsm<T>&) override {
    elapsed = 0;
    isChanged = false;
  }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    T* owner = body.get();
    if (!owner) return;
    elapsed += this->CountedSeconds(elapseSeconds);
    PlayerManager& player = PlayerManager::Instance();
    if (elapsed >= kSwapTime && !isChanged) {
      isChanged = true;
      player.ChangeGunModel();
    }
    if (elapsed < kDuration) return;
    owner->ChangeSkillState(PlayerState::HideIdle, PlayerState::None);
    if (GameGlobalData::isReloadBulletChangeGun && player.playerData.curBullet <= 0) player.ReloadClick();
  }

  float elapsed = 0;
  bool isChanged = false;

 private:
  using PlayerStateBase<T>::body;
};

}  // namespace MerrowGames::Framework::Fsm
