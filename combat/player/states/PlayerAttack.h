#pragma once
// One shot and its follow-up: the rifle goes straight back to aiming; after
// the last bullet the player stays out for the gun's RecoilTime and then
// reloads; after a sniper shot the player stays out as long and then ducks.

#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayerStateBase.h"
#include "core/data/GunBaseConfigData.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerAttack : public PlayerStateBase<T> {
 public:
  void OnEnter(IFsm<T>&) override {
    PlayerManager& player = PlayerManager::Instance();
    playerData = &player.playerData;
    const GunConfigStruct* gun = playerData->GetCurGunData();
    shootTime = gun ? GunBaseConfigData::Instance().GetShootTime(*gun) : 0;
    recoilTime = gun ? static_cast<float>(gun->RecoilTime) : 0;
    elapsed = shootTime;  // the first update fires
    isReloadWait = false;
    isSniperWait = false;
    SetHandAttack(1);
  }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    T* owner = body.get();
    if (!owner) return;
    elapsed += elapseSeconds;
    PlayerManager& player = PlayerManager::Instance();
    if (isReloadWait) {
      if (elapsed >= recoilTime) player.ReloadClick();
      return;
    }
    if (isSniperWait) {
      if (elapsed >= recoilTime) player.UpHandHide();
      return;
    }
    if (elapsed < shootTime) return;
    elapsed = 0;
    if (owner->PlayerAnimator) owner->PlayerAnimator->Play("Fire", 0, 0);
    owner->Fire();
    if (playerData->curBullet <= 0) {
      isReloadWait = true;
    } else if (player.GetMainGunIsSniper()) {
      isSniperWait = true;
    } else {
      owner->ChangeSkillState(PlayerState::StandbyIdle, PlayerState::None);
      SetHandAttack(0);
    }
  }

  PlayerData* playerData = nullptr;
  float elapsed = 0;
  float shootTime = 0;   // seconds between shots
  float recoilTime = 0;  // seconds out of cover after the last or a sniper shot
  bool isReloadWait = false;
  bool isSniperWait = false;

 private:
  using PlayerStateBase<T>::body;

  // The first-person hand's firing pose, when the hand shows.
  static void SetHandAttack(int attack) {
    PlayerHand* hand = PlayerManager::Instance().CurPlayerHand.get();
    if (!hand || !hand->gameObject()->activeInHierarchy() || !hand->AttackAnimator) return;
    hand->AttackAnimator->SetInteger("Attack", attack);
    if (attack == 1) hand->AttackAnimator->Play("Attack", -1, 0);
  }
};

}  // namespace MerrowGames::Framework::Fsm
