#pragma once
// The boss helicopter's gun bullet: the soldiers' flight at five times the
// size and twice the speed; a hit on anything but the player shows the boss
// bullet's own impact, and it goes back to the boss-bullet pool.

#include "combat/effects/IEffectAction.h"
#include "combat/enemies/NpcBullets01.h"

class NpcBullets02_boss : public NpcBullets01 {
 public:
  void Awake() override;

  void Reflect(engine::Fields& f) override {
    NpcBullets01::Reflect(f);
    f("speed", speed);
    f("scale", scale);
  }

  float speed = 100;  // metres per second
  float scale = 5;    // uniform scale in flight
  IEffectAction* hitEff = nullptr;

 protected:
  float Speed() const override { return speed; }
  float StartScale() const override { return scale; }
  void ShowObstacleImpact() override;
  void BackToPool() override;
};
