/*
 * Derives the effect's duration once, at creation, from its particle systems.
 */
#include "combat/effects/ParticleEffectComponent.h"

#include <algorithm>

#include "combat/effects/SortingOrders.h"
#include "engine/render/ParticleSystem.h"

void ParticleEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  SortingOrders::RaiseParticles(*gameObject(), order);
  if (duration < 0) return;
  // Stays 0 when there are no systems, and the first Update then ends the effect.
  float longest = 0;
  for (auto* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    longest = std::max(longest, system->main.duration);
  }
  duration = longest;
}
