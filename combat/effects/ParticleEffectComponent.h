#pragma once
// A self-ending effect that lasts as long as the longest main duration of
// the particle systems below it, and draws their particles `order` higher
// than authored. A negative `duration` keeps it showing until hidden by hand;
// only the orders are raised then.

#include "combat/effects/EffectComponent.h"

class ParticleEffectComponent : public EffectComponent {
 public:
  void OnAwake() override;

  void Reflect(engine::Fields& f) override {
    EffectComponent::Reflect(f);
    f("order", order);
  }

  int order = 0;
};
