/*
 * Shifts sorting orders relative to their current values, so raising an object at 5 by 10 twice
 * leaves it at 25.
 */
#include "combat/effects/SortingOrders.h"

#include "engine/render/SpriteRenderer.h"

namespace SortingOrders {

engine::ParticleSystemRenderer* ParticleRenderer(engine::ParticleSystem& system) {
  if (auto* renderer = system.renderer()) return renderer;
  return system.gameObject()->AddComponent<engine::ParticleSystemRenderer>();
}

void RaiseSprites(engine::GameObject& root, int by) {
  for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder += by;
}

void RaiseParticles(engine::GameObject& root, int by) {
  for (auto* system : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Going through ParticleRenderer gives a system that has no renderer yet one to hold the
    // raise.
    ParticleRenderer(*system)->sortingOrder += by;
  }
}

}  // namespace SortingOrders
