#pragma once
// A pooled reward item that flies to its counter and calls back when it
// arrives. It never credits anything itself.

#include <memory>

#include "combat_screens/rewards/BaseItem.h"
#include "combat_screens/rewards/FloatItemArg.h"
#include "core/framework/IPoolBehaviour.h"
#include "engine/core/Math.h"

class FloatItem : public BaseItem, public IPoolBehaviour {
 public:
  using Arg = std::shared_ptr<const FloatItemArg>;

  static constexpr float kBurstTime = 0.5f;
  static constexpr float kMinBurst = 2;
  static constexpr float kFlySpeed = 14;  // world units a second toward the end point
  static constexpr float kFlyJitter = 0.3f;
  static constexpr float kHoldTime = 0.2f;
  static constexpr float kArriveScale = 0.8f;

  // Kills the item's tweens without completing them, hides it and hands it back.
  void Clean() override;
  bool isRecycled() const override { return _isRecycled; }
  void SetIsRecycled(bool recycled) override { _isRecycled = recycled; }
  void OnRecycle() override {}
  // The reward flight.
  virtual void Moving(float angle, const Arg& arg) = 0;
  // The collect flight; most kinds have none.
  virtual void Moving(float angle, const Arg& arg, float scale);

  // The screen-plane direction of `angle` degrees: the up vector turned counter-clockwise.
  static engine::Vector3 Direction(float angle);

 protected:
  // Burst to a ring around the start, then fly in while shrinking to 0.8.
  void BurstAndFlyIn(float angle, const Arg& arg);
  // Out to a ring around the end point, hold, then fly in.
  void RingAndFlyIn(float angle, const Arg& arg);
  // A flight toward the end point over its distance / 14 s, give or take 0.3 s.
  float FlyTime(const engine::Vector3& end) const;
  // The callback, the clean and a medium vibration.
  void Arrive(const Arg& arg);

 private:
  bool _isRecycled = false;
};

// A kind of float item; its OnRecycle hands it to its own pool.
template <class Kind>
class FloatItemOf : public FloatItem {
 public:
  void OnRecycle() override;
};
