#pragma once
// A diamond flying to its counter: burst and fly in, or gather on a ring and fly in.

#include "combat_screens/rewards/FloatItem.h"

class FloatDiamond : public FloatItemOf<FloatDiamond> {
 public:
  void Moving(float angle, const Arg& arg) override;
  void Moving(float angle, const Arg& arg, float scale) override;
};
