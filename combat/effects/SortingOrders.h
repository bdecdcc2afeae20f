#pragma once
// Drawing orders of the renderers below an effect object, inactive ones included.

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace SortingOrders {
// The system's renderer, added now when the system has not woken yet (it would add it then).
engine::ParticleSystemRenderer* ParticleRenderer(engine::ParticleSystem& system);
void RaiseSprites(engine::GameObject& root, int by);
void RaiseParticles(engine::GameObject& root, int by);
}  // namespace SortingOrders
