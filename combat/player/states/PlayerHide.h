#pragma once
// In cover. `HideFade` turns the body into its cover facing over 0.2747 s and
// goes on to the queued state; `HideIdle` waits in cover, easing its blend
// back after a pop-out, and pops out again while a finger stays on the pad.

#include "combat/player/PlayerManager.h"
#include "combat/player/states/PlayerStateBase.h"
#include "combat/scene/CameraManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace MerrowGames::Framework::Fsm {

template <class T>
class PlayerHideFade : public PlayerStateBase<T> {
 public:
  static constexpr float kDuration = 0.2747f;  // seconds of game time
  static constexpr float kTurnRate = 10;       // per second

  void OnEnter(IFsm<T>&) override {
    elapsed = 0;
    T* owner = body.get();
    if (!owner) return;
    if (owner->CrossFadeState == PlayerState::None) engine::Debug::LogError("[HideFadeState] 过渡状态没有设置下一状态");
    owner->SetAnimatorFloat("HideFadeBlend", owner->Side());
    targetYaw = PlayerManager::Instance().IdleRotate.y;
  }

  void OnUpdate(IFsm<T>&, float elapseSeconds, float) override {
    T* owner = body.get();
    if (!owner) return;
    elapsed += this->CountedSeconds(elapseSeconds);
    engine::Transform* t = owner->transform();
    if (elapsed >= kDuration) {
      t->SetLocalRotation(engine::Quaternion::Euler(0, targetYaw, 0));
      owner->ChangeSkillState(owner->CrossFadeState, PlayerState::None);
      return;
    }
    t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), engine::Quaternion::Euler(0, targetYaw, 0),
                                                  engine::Time::deltaTime * kTurnRate));
  }

  float elapsed = 0;
  float targetYaw = 0;

 private:
  using PlayerStateBase<T>::body;
};

template <class T>
class PlayerHide : public PlayerStateBase<T> {
 public:
  static constexpr float kEaseRate = 5;  // of "HideIdleBlend" toward the side, per second

  void OnEnter(IFsm<T>&) override {
    easing = false;
    T* owner = body.get();
    if (!owner) return;
    if (owner->PlayerAnimator) owner->PlayerAnimator->speed = 1;
    float side = owner->Side();
    // After a gun change the pose holds the gun the other way round until the next pop-out.
    if (owner->PrePlayerState == PlayerState::ChangeGun) {
      owner->SetAnimatorFloat("HideIdleBlend", 2 * side);
    } else if (owner->GetAnimatorFloat("HideIdleBlend") == 2 * side) {
      easing = owner->PrePlayerState == PlayerState::StandbyIdle;
    } else {
      owner->SetAnimatorFloat("HideIdleBlend", side);
    }
  }

  void OnUpdate(IFsm<T>&, float, float) override {
    T* owner = body.get();
    if (!owner) return;
    if (easing) {
      float side = owner->Side();
      float blend = owner->GetAnimatorFloat("HideIdleBlend");
      if (blend == side) {
        easing = false;
      } else {
        owner->SetAnimatorFloat("HideIdleBlend", engine::Mathf::Lerp(blend, side, engine::Time::deltaTime * kEaseRate));
      }
    }
    if (!owner->isReloading && CameraManager::Instance().GetIsDrag()) PlayerManager::Instance().PlayerPointDown();
  }

  bool easing = false;

 private:
  using PlayerStateBase<T>::body;
};

}  // namespace MerrowGames::Framework::Fsm
