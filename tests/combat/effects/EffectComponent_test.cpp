/*
 * Checks that an effect hides its own object when its duration has passed, reports that once
 * through the completion callback and resets its state. The parameterised test steps single frames
 * with game time stopped, to pin down the frame on which it ends; the last test shows the same
 * object again to prove that no old time is carried over.
 */
#include "combat/effects/EffectComponent.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

struct LifeCase {
  const char* name;
  float duration;
  int showingAfter;  // frames of 1/60 s after which it still shows
  int hiddenAfter;   // frames after which it has ended; -1: never ends
  friend void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.name; }
};

class EffectComponentLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(EffectComponentLife, EndsItselfAfterItsDurationOfUnscaledTime) {
  engine::testing::EngineFixture e;
  engine::Time::timeScale = 0;  // an open ad does not hold it
  auto* effect = engine::GameObject::Create("effect")->AddComponent<EffectComponent>();
  effect->duration = GetParam().duration;
  effect->OnPlay();
  int calls = 0;
  effect->SetOnComplete([&](EffectComponent* done) {
    EXPECT_EQ(done, effect);
    ++calls;
  });
  e.Frames(GetParam().showingAfter);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_EQ(calls, 0);
  // For a duration of -1, 600 further frames, or 10 s, must change nothing: it still shows, stays
  // dirty and makes no callback.
  if (GetParam().hiddenAfter < 0) {
    e.Frames(600);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(effect->isDirty);
    EXPECT_EQ(calls, 0);
    return;
  }
  // For 0.5 s, 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 falls right on the limit, where
  // float rounding could decide either way, so it is not checked.
  e.Frames(GetParam().hiddenAfter - GetParam().showingAfter);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(effect->isDirty);
  EXPECT_EQ(effect->_timer, 0);
}

INSTANTIATE_TEST_SUITE_P(Durations, EffectComponentLife,
                         ::testing::Values(LifeCase{"Never", -1, 0, -1}, LifeCase{"FirstFrame", 0, 0, 1},
                                           LifeCase{"HalfASecond", 0.5f, 29, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EffectComponent, ShownAgainItRunsAFullDuration) {
  engine::testing::EngineFixture e;
  auto* effect = engine::GameObject::Create("effect")->AddComponent<EffectComponent>();
  effect->duration = 0.5f;
  EXPECT_EQ(effect->tran(), effect->transform());
  e.Run(0.6f);
  ASSERT_FALSE(effect->gameObject()->activeSelf());
  // Activating the object is enough to start the countdown again, without OnPlay. After 0.4 s it
  // must still show, which it would not if the 0.6 s of the first run still counted.
  effect->gameObject()->SetActive(true);
  e.Run(0.4f);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  e.Run(0.2f);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace
