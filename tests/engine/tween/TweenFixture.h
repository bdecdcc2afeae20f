#pragma once
// A fresh engine and a float that tweens write, for the tween tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
 protected:
  // A linear tween of `value` to `to` over `seconds`.
  Tween Linear(float to, float seconds, float* into = nullptr) {
    float* v = into ? into : &value;
    return Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, to, seconds).SetEase(Ease::Linear);
  }
  Transform* MakeTransform(const char* name = "Tweened") { return GameObject::Create(name)->transform(); }

  EngineFixture e;
  float value = 0;
};

}  // namespace engine::testing
