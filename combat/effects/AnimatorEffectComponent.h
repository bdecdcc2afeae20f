#pragma once
// A self-ending effect that lasts one play of its animator's current state
// (layer 0) and draws `order` higher than authored: its sprites, and its
// particles too with `isParticleOrder`. A negative `duration` keeps it
// showing until hidden by hand; only the orders are raised then.

#include "combat/effects/EffectComponent.h"

class AnimatorEffectComponent : public EffectComponent {
 public:
  void OnAwake() override;

  void Reflect(engine::Fields& f) override {
    EffectComponent::Reflect(f);
    f("order", order);
    f("isParticleOrder", isParticleOrder);
  }

  int order = 0;
  bool isParticleOrder = false;
};
