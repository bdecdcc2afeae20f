/*
 * Checks the timer that shows a muzzle's flash object and hides it again. A call to init starts
 * the countdown, and the frames that follow switch the object on and off.
 */
#include "combat/scene/MuzzleFlashes.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class MuzzleFlash : public ::testing::Test {
 protected:
  MuzzleFlash() {
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    flash = engine::GameObject::Create("Flash", muzzle->transform());
    flash->SetActive(false);
    muzzleFlash = muzzle->AddComponent<MuzzleFlashes>();
    muzzleFlash->obj = flash;
    e.Frame();
  }

  engine::testing::EngineFixture e;
  engine::GameObject* flash = nullptr;
  MuzzleFlashes* muzzleFlash = nullptr;
};

TEST_F(MuzzleFlash, ASecondInitDuringAFlashDoesNotExtendIt) {
  muzzleFlash->init();
  e.Frame();
  EXPECT_TRUE(flash->activeSelf());
  e.Run(0.1f);
  muzzleFlash->init();
  // This makes 0.35 s since the first init, still under 0.4. The next 0.06 s passes it, while a
  // restarted timer would run to 0.5.
  e.Run(0.25f);
  EXPECT_TRUE(flash->activeSelf());
  e.Run(0.06f);
  EXPECT_FALSE(flash->activeSelf());  // 0.4 s after the first, not the second
}

TEST_F(MuzzleFlash, AMuzzleThatIsNotActiveInTheSceneDoesNotFlash) {
  muzzleFlash->gameObject()->SetActive(false);
  muzzleFlash->init();
  // No countdown may be left pending, or the flash would appear once the muzzle is active again.
  EXPECT_LE(muzzleFlash->destroyTime, 0);
  muzzleFlash->gameObject()->SetActive(true);
  e.Frame();
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(MuzzleFlash, WakingTheMuzzleHidesAFlashLeftShowingAndAnUnscaledFlashRunsWhileTimeStands) {
  flash->SetActive(true);
  muzzleFlash->gameObject()->SetActive(false);
  muzzleFlash->gameObject()->SetActive(true);
  EXPECT_FALSE(flash->activeSelf());
  muzzleFlash->ignScale = true;
  muzzleFlash->t = 0.2f;
  engine::Time::timeScale = 0;
  muzzleFlash->init();
  e.Run(0.1f);
  EXPECT_TRUE(flash->activeSelf());
  e.Run(0.15f);
  EXPECT_FALSE(flash->activeSelf());
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::timeScale = 1;
}

}  // namespace
