#pragma once
// A gold coin flying to the wallet's counter.

#include <memory>

#include "combat_screens/rewards/FloatItem.h"
#include "core/framework/Timer.h"

class FloatGold : public FloatItemOf<FloatGold> {
 public:
  void Moving(float angle, const Arg& arg) override;
  using FloatItem::Moving;
  void Clean() override;

  std::shared_ptr<Timer> _timer;
};
