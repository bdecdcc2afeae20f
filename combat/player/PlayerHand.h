#pragma once
// The component on the first-person hand template: where the hand's gun sits
// and the hand's animator (int "Attack", state "Attack").

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

class PlayerHand : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> WeaponPos;
  engine::Ref<engine::Animator> AttackAnimator;

  void Reflect(engine::Fields& f) override {
    f("WeaponPos", WeaponPos);
    f("AttackAnimator", AttackAnimator);
  }
};
