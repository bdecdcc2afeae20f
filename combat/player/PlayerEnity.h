#pragma once
// The component on the player's body template: the bones, aim points and
// effect objects set in the template, the navigation agent, the animator, the
// gun in hand, the cover point held, and the player's state machine. Input
// and damage change state only through ChangeSkillState, which also writes the
// animator's "PlayerState" and "Blend".

#include <memory>
#include <string>
#include <vector>

#include "combat/player/GunEnity.h"
#include "combat/player/PlayerState.h"
#include "combat/scene/RenderVis.h"
#include "combat/scene/SceneMarkers.h"
#include "core/framework/Timer.h"
#include "core/framework/fsm/Fsm.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"

class PlayerEnity : public engine::Behaviour {
 public:
  static constexpr float kDefenceDelay = 0.4f;  // seconds of game time from the flash to the shield

  // The nine states on the player's state-machine manager, started in HideIdle (CurPlayerState
  // unchanged); the first Left cover point is the one held and the body goes to the start point.
  // Without a Left point the error "躲避点配置错误！！" is logged and nothing is held.
  void InitFsm();
  // The one way to change state: `next` is queued to follow (None for nothing); None stays put.
  void ChangeSkillState(PlayerState state, PlayerState next);
  void SetPlayerState(PlayerState state, PlayerState next);
  // The next cover point of the area, wrapping past the last.
  void ChangeMovePos();
  // The rifle's fire check, then the aiming bone toward the view's centre.
  void CheckCanShoot();
  void RotateCharactor();
  // One shot, when the aim is on an enemy or a shield.
  void Fire();

  // The state as the animator's "PlayerState" has it; CurPlayerState without an animator.
  PlayerState AnimatorPlayerState() const;
  // The held cover point's side, -1 or 1; 0 while none is held.
  float Side() const;
  // The animator is blending between two states on its base layer: the transition
  // states count no time then.
  bool IsInTransition() const;
  void SetAnimatorFloat(const char* name, float value) const;
  float GetAnimatorFloat(const char* name) const;

  // The flash plays at once and the shield shows 0.4 s later; off hides the shield and
  // drops a pending one. `time` has no effect.
  void SetInvincibleMat(bool on, float time = 0);
  void PlayBulletParticle();
  void ResetShootRot();
  // Teardown: cancels the pending shield.
  void OnDestroyAll();

  void Reflect(engine::Fields& f) override {
    f("AIAgent", AIAgent);
    f("PlayerAnimator", PlayerAnimator);
    f("MainGunBoneTran", MainGunBoneTran);
    f("SecondGunBoneTran", SecondGunBoneTran);
    f("ShootRotTran", ShootRotTran);
    f("HitTran", HitTran);
    f("HideHitTran", HideHitTran);
    f("particle_frash", particle_frash);
    f("particle_defence", particle_defence);
    f("tran_sliderPos", tran_sliderPos);
    f("renderVis", renderVis);
  }

  std::string _fsmKey;
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<PlayerEnity>> _fsm;
  float FireTimeUpdate = 0;  // real seconds since start-up at the last shot
  engine::Ref<engine::NavMeshAgent> AIAgent;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<PlayerHidePoint> CurPlayerHidePoint;  // held, or being run to
  int moveTargetPointIndex = -1;                    // its index in the area's cover list
  PlayerState CurPlayerState = PlayerState::Run;
  PlayerState PrePlayerState = PlayerState::Run;
  PlayerState CrossFadeState = PlayerState::None;
  engine::Ref<engine::Transform> MainGunBoneTran;    // the gun in hand
  engine::Ref<engine::Transform> SecondGunBoneTran;  // the gun carried on the back
  engine::Ref<GunEnity> CurGunEnity;
  bool isReloading = false;
  engine::Ref<engine::Transform> ShootRotTran;  // turned toward the aim point while exposed
  engine::Ref<engine::Transform> HitTran;       // where enemies aim while the player is exposed
  engine::Ref<engine::Transform> HideHitTran;   // ... and while in cover
  std::vector<engine::Ref<engine::ParticleSystem>> particle_frash;
  engine::Ref<engine::GameObject> particle_defence;
  std::shared_ptr<Timer> defenceTimer;
  engine::Ref<engine::Transform> tran_sliderPos;  // anchor of the hit-point bar
  engine::Ref<RenderVis> renderVis;               // the body's renderers for its projector shadow
};
