#pragma once
// One ejected shell of the player's gun: plays its particles and hands itself
// back to the player's pool after `DestoryTime`. Pooled by PlayerManager.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"

class BulletShell : public engine::Behaviour {
 public:
  void Init();

  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("Particle", Particle);
    f("DestoryTime", DestoryTime);
  }

  engine::Ref<engine::ParticleSystem> Particle;
  float DestoryTime = 1;  // seconds of game time a shell shows
  std::shared_ptr<Timer> recycleTimer;
};
