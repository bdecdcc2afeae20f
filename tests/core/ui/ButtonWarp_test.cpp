/*
 * Checks that a ButtonWarp keeps exactly one of its two state images active. Disabling comes
 * first, then enabling, so both objects are seen to switch in each direction and neither result
 * rests on the initial state.
 */
#include "core/ui/ButtonWarp.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

TEST(ButtonWarp, SetEnableShowsOneStateImageAndHidesTheOther) {
  engine::testing::UiFixture ui;
  auto* warp = ui.Add<engine::Image>("btn")->gameObject()->AddComponent<ButtonWarp>();
  warp->imgEnable = ui.Add<engine::Image>("on", warp->transform());
  warp->imgDisable = ui.Add<engine::Image>("off", warp->transform());
  warp->SetEnable(false);
  EXPECT_FALSE(warp->imgEnable->gameObject()->activeSelf());
  EXPECT_TRUE(warp->imgDisable->gameObject()->activeSelf());
  warp->SetEnable(true);
  EXPECT_TRUE(warp->imgEnable->gameObject()->activeSelf());
  EXPECT_FALSE(warp->imgDisable->gameObject()->activeSelf());
}

}  // namespace
