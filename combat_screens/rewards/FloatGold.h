#pragma once
// A gold coin flying to the wallet's counter.

#include "combat_screens/rewards/FloatItem.h"

class FloatGold : public FloatItemOf<FloatGold> {
 public:
  void Moving(float angle, const Arg& arg) override;
  using FloatItem::Moving;
};
