#pragma once
// The component on the player's body template: the bones, aim points and
// effect objects set in the template, the navigation agent, the animator and
// the gun in hand. The body's state machine joins it with the battle's states.

#include <memory>
#include <string>
#include <vector>

#include "combat/player/GunEnity.h"
#include "core/framework/Timer.h"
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
  }

  std::string _fsmKey;
  float FireTimeUpdate = 0;
  engine::Ref<engine::NavMeshAgent> AIAgent;
  engine::Ref<engine::Animator> PlayerAnimator;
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
};
