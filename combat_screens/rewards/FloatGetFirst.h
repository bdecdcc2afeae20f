#pragma once
// The first-get effect: flies straight from a screen to a main-menu button.

#include "combat_screens/rewards/FloatItem.h"

class FloatGetFirst : public FloatItemOf<FloatGetFirst> {
 public:
  static constexpr float kMoveTime = 0.5f;

  void Moving(float angle, const Arg& arg) override;
  void Moving(float angle, const Arg& arg, float scale) override;
};
