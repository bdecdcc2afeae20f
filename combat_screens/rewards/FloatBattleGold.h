#pragma once
// A battle coin: thrown out of a killed enemy by the physics, then homing on
// the HUD's coin counter wherever it is now.

#include <memory>

#include "combat_screens/rewards/FloatItem.h"
#include "core/framework/Timer.h"
#include "engine/physics/Rigidbody.h"

class FloatBattleGold : public FloatItemOf<FloatBattleGold> {
 public:
  static constexpr float kThrowScale = 0.5f;
  static constexpr float kThrowTime = 2;
  static constexpr float kHomeSpeed = 35;    // world units a second, for the homing's duration
  static constexpr float kTargetDepth = 25;  // in front of the battle camera
  static constexpr float kSteer = 10;

  void Moving(float angle, const Arg& arg) override;
  using FloatItem::Moving;
  void Clean() override;

  engine::Ref<engine::Rigidbody> rigidbody;

  void Reflect(engine::Fields& f) override;

 private:
  void Home(const Arg& arg);
  // The counter's place as a world point in front of the battle camera; false while either camera is missing.
  static bool LiveTarget(const FloatItemArg& arg, engine::Vector3& target);

  std::shared_ptr<Timer> _throwTimer;
};
