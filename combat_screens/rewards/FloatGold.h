#pragma once
// A gold coin flying to the wallet's counter, spinning through its frames on
// the way.

#include <memory>

#include "combat_screens/rewards/FloatItem.h"
#include "core/framework/Timer.h"
#include "core/ui/SpriteAnimation.h"
#include "engine/core/Fields.h"

class FloatGold : public FloatItemOf<FloatGold> {
 public:
  void Moving(float angle, const Arg& arg) override;
  using FloatItem::Moving;
  // Also stops the spin.
  void Clean() override;

  void Reflect(engine::Fields& f) override { f("sprAnim", sprAnim); }

  engine::Ref<SpriteAnimation> sprAnim;
  std::shared_ptr<Timer> _timer;  // steps the spin every frame of the flight
};
