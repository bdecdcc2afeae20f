#pragma once
// One spark decal left where a bullet hits a shield; pooled by
// BulletHoleManager and parked far away when idle.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

class BulletHole : public engine::Behaviour {
 public:
  // Random roll, a small random shift, the particles, and a park after recycleTime.
  void UseBulletHole();
  // Back under scene layer 85 at `faraway`.
  void RecycleBulletHole();

  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("recycleTime", recycleTime);
    f("particle", particle);
  }

  float recycleTime = 0.5f;  // seconds of game time a hole shows
  std::shared_ptr<Timer> recyclyTimer;
  engine::Vector3 faraway{10000, 10000, 10000};
  engine::Ref<engine::ParticleSystem> particle;
};
