#pragma once
// The component on a reusable effect object: it registers itself in the
// effects pool under `effectOrder` when created, shows for `deathtimer`
// seconds of game time and is then hidden, free for reuse (or destroyed, with
// `isDestroy`).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

class EffectBehaviour : public engine::Behaviour {
 public:
  // Stops emitting, resets the clock and hides the object.
  void Clean();
  // Particles already alive finish their life.
  void Stop();
  // Under `parent`, keeping the world pose; every cached renderer draws the parent's local z higher.
  void SetParent(engine::Transform* parent);

  void Awake() override;
  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("effectOrder", effectOrder);
    f("deathtimer", deathtimer);
    f("isDestroy", isDestroy);
    f("scaleSize", scaleSize);
  }

  std::string effectOrder;  // pool name, equal to its spawner's
  float deathtimer = 10;    // seconds of game time of one showing
  bool isDestroy = false;   // not pooled: destroyed at the end of its life
  float scaleSize = 1;
  float _timer = 0;

 private:
  engine::Ref<engine::ParticleSystem> _particleSystem;
  std::vector<engine::Ref<engine::Renderer>> _renderers;  // the particle renderers below it
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprRenderers;
};
