/*
 * Checks when a hit effect with a life of 1 s hides itself: after a repeated Init, with game time
 * stopped, and after being hidden by hand.
 */
#include "combat/effects/HitEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class HitParticle : public ::testing::Test {
 protected:
  HitParticle() {
    effect = engine::GameObject::Create("BloodEffect_green")->AddComponent<HitEffect>();
    effect->DestoryTime = 1;
  }
  bool Shown() const { return effect->gameObject()->activeSelf(); }

  engine::testing::EngineFixture e;
  HitEffect* effect;
};

TEST_F(HitParticle, ShownTwiceItGoesBackOnceAFullLifeAfterTheSecondShowing) {
  effect->Init();
  e.Run(0.6f);
  // The first life would end at 1.0 s. The second Init at 0.6 s moves the end to 1.6 s, so it
  // shows at 1.2 s and is hidden at 1.7 s.
  effect->Init();
  e.Run(0.6f);
  EXPECT_TRUE(Shown());
  e.Run(0.5f);
  EXPECT_FALSE(Shown());
}

TEST_F(HitParticle, ItsLifeIsGameTimeAndEndsWhenItIsHiddenEarly) {
  effect->Init();
  engine::Time::timeScale = 0;
  e.Run(3);
  EXPECT_TRUE(Shown());
  engine::Time::timeScale = 1;
  e.Run(0.5f);
  effect->gameObject()->SetActive(false);
  EXPECT_TRUE(effect->recycleTimer->isCancelled());
  effect->gameObject()->SetActive(true);
  e.Run(1);
  EXPECT_TRUE(Shown()) << "hidden by hand, the old life no longer hands it back";
}

}  // namespace
