/*
 * Checks the endless scale pulse that ObjDoScale starts, by sampling the x scale over three
 * seconds of frames. The object starts at 2 and must swing between that and an absolute 0.5, not
 * half its size.
 */
#include "core/ui/ObjDoScale.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

TEST(ObjDoScale, PulsesToHalfAndBackForeverAfterStoppingEarlierTweens) {
  engine::testing::EngineFixture e;
  auto* go = engine::GameObject::Create("dot");
  go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
  engine::Tweens::Scale(go->transform(), 9.0f, 5.0f);  // stopped by the pulse
  go->AddComponent<ObjDoScale>();
  auto x = [&] { return go->transform()->localScale().x; };
  float low = 2, high = 0;
  for (int i = 0; i < 60 * 3; ++i) {  // seven and a half pulses
    e.Frame(1.0f / 60);
    low = std::min(low, x());
    high = std::max(high, x());
  }
  EXPECT_NEAR(low, 0.5f, 0.05f);
  EXPECT_LE(high, 2.0f);
  EXPECT_NEAR(high, 2.0f, 0.05f);
  EXPECT_TRUE(engine::Tweens::IsTweening(go->transform()));
  // Exactly one tween may remain: the pulse replaces the earlier one to 9.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
}

}  // namespace
