/*
 * Takes the showing time from the animator once, at creation, and raises the drawing orders.
 */
#include "combat/effects/AnimatorEffectComponent.h"

#include "combat/effects/SortingOrders.h"
#include "engine/anim/Animator.h"

void AnimatorEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  if (duration >= 0) {
    auto* animator = GetComponent<engine::Animator>();
    // Without an animator the length is 0, so the first Update ends the effect.
    duration = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
  }
  SortingOrders::RaiseSprites(*gameObject(), order);
  if (isParticleOrder) SortingOrders::RaiseParticles(*gameObject(), order);
}
