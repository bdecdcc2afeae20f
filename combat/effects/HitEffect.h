#pragma once
// On the enemy manager's hit particles (obstacle sparks, blood, head-shot
// blood, the heal): every showing hands the object back to its pool after
// `DestoryTime` seconds of game time. Showing it again restarts the wait.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"

class HitEffect : public engine::Behaviour {
 public:
  enum class HitEffectType { Obs = 0, Blood = 1 };

  // (Re)starts the wait before the hand-back.
  void Init();

  void OnDisable() override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("Particle", Particle);
    f("DestoryTime", DestoryTime);
    f("HitType", HitType);
  }

  engine::Ref<engine::ParticleSystem> Particle;
  float DestoryTime = 1;  // seconds of game time
  HitEffectType HitType = HitEffectType::Obs;
  std::shared_ptr<Timer> recycleTimer;

 private:
  void Stop();
};
