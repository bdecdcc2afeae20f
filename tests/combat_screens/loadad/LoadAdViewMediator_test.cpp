/*
 * Checks the loading spinner opened by the LOADAD_VIEW_SHOW message, with game time driven by hand
 * through the screen fixture. Both tests open it through the view manager, run time in steps
 * around the three-second limit and read whether the view is still shown.
 */
#include "combat_screens/loadad/LoadAdViewMediator.h"

#include <gtest/gtest.h>

#include "combat_screens/loadad/LoadAdView.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class Spinner : public ::testing::Test {
 protected:
  LoadAdView* Open() {
    UIViewManager::Instance().ShowView<LoadAdView>("LOADAD_VIEW_SHOW");
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<LoadAdView>() != nullptr; }));
    return ScreenFixture::ViewOf<LoadAdView>();
  }

  ScreenFixture s;
};

TEST_F(Spinner, TurnsClockwiseAndHidesItselfAfterThreeSecondsOfGameTime) {
  LoadAdView* spinner = Open();
  s.Run(0.25f);
  float z = spinner->component->loadingIcon->transform()->localEulerAngles().z;
  EXPECT_NEAR(z, 270, 10);  // a quarter turn clockwise
  // Brings the total to 2.85 s; the 0.3 s after it makes 3.15 s, so the two steps bracket the
  // limit.
  s.Run(2.6f);
  EXPECT_TRUE(spinner->IsShow);
  s.Run(0.3f);
  EXPECT_FALSE(spinner->IsShow);
  EXPECT_EQ(spinner->RotateTimer, nullptr);
}

TEST_F(Spinner, HidingFromOutsideStopsTheTimerSoItNeverHidesANewerSpinner) {
  LoadAdView* spinner = Open();
  s.Run(2.0f);
  UIViewManager::Instance().HideView<LoadAdView>();
  UIViewManager::Instance().ShowView<LoadAdView>("LOADAD_VIEW_SHOW");
  s.Run(1.5f);  // past the first spinner's 3 s
  EXPECT_TRUE(spinner->IsShow);
  // The second spinner is 1.5 s old before this step and 3.1 s after it.
  s.Run(1.6f);
  EXPECT_FALSE(spinner->IsShow);
}

}  // namespace
