#pragma once
// Out of cover. `Standby` is the pop-out (0.2331 s of game time, its
// animation slowed by the gun's StandUpTimeMutil); `StandbyIdle` aims and
// lets the rifle fire, or, with a state queued, hands over after 0.1 s.

#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayerStateBase.h"
#include "engine/core/Debug.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerStandby : public PlayerStateBase<T> {
 public:
  static constexpr float kAnimationTime = 0.333f;  // seconds of the pop-out clip

  void OnEnter(IFsm<T>&) override {
    elapsed = 0;
    stateTime = kAnimationTime * 0.7f;
    T* owner = body.get();
    if (!owner) return;
    if (owner->PlayerAnimator) owner->PlayerAnimator->speed = 1 / StandUpTimeMutil();
    if (owner->CrossFadeState == PlayerState::None) engine::Debug::LogError("[PlayerStandby] 过渡状态没有设置下一状态");
    owner->SetAnimatorFloat("StandbyBlend", owner->Side());
  }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    T* owner = body.get();
    if (!owner) return;
    elapsed += this->CountedSeconds(elapseSeconds);
    if (elapsed < stateTime) return;
    if (owner->PlayerAnimator) owner->PlayerAnimator->speed = 1;
    owner->ChangeSkillState(owner->CrossFadeState, PlayerState::None);
  }

  float elapsed = 0;
  float stateTime = 0;

 private:
  using PlayerStateBase<T>::body;

  // The table's factor, or 1 when it is not above 0 (logged when the table loads).
  static float StandUpTimeMutil() {
    const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetCurGunData();
    return gun && gun->StandUpTimeMutil > 0 ? static_cast<float>(gun->StandUpTimeMutil) : 1.0f;
  }
};

template <class T>
class PlayerStandbyIdle : public PlayerStateBase<T> {
 public:
  static constexpr float kDuration = 0.1f;  // seconds before a queued state takes over

  void OnEnter(IFsm<T>&) override { elapsed = 0; }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    T* owner = body.get();
    if (!owner) return;
    if (owner->CrossFadeState == PlayerState::None) {
      owner->CheckCanShoot();
      return;
    }
    elapsed += this->CountedSeconds(elapseSeconds);
    if (elapsed >= kDuration) owner->ChangeSkillState(owner->CrossFadeState, PlayerState::None);
  }

  // The aiming bone stays turned only into a shot.
  void OnLeave(IFsm<T>&, bool) override {
    if (T* owner = body.get(); owner && owner->CurPlayerState != PlayerState::Shoot) owner->ResetShootRot();
  }

  float elapsed = 0;

 private:
  using PlayerStateBase<T>::body;
};

}  // namespace MerrowGames::Framework::Fsm
