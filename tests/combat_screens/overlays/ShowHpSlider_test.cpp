/*
 * Covers the player's health bar, shown through the manager for one fixed anchor with a maximum of
 * 100 hit points. The helper repeats that call and looks the bar up again, so a test can send
 * update after update to the same element and follow its fill, its warning blink and its hide
 * timer.
 */
#include "combat_screens/overlays/ShowHpSlider.h"

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "engine/tween/Tweens.h"

namespace {

using screens::testing::BattleOverlayFixture;

class PlayerBar : public ::testing::Test {
 protected:
  PlayerBar() {
    ShowHpManager::Instance().Init(s.overlayParent);
    ShowHpManager::Instance().SetPlayerHpSlider(
        s.LoadComponent<ShowHpSlider>("Assets.Project.Prefabs.ShowHp.PlayerHpSlider.prefab"));
    player = s.Anchor(0.3f, 0.3f, "tran_sliderPos");
  }
  // Returns null if the manager has no bar on loan for the player after the call.
  ShowHpSlider* Show(int curHp, bool isNoTime = false) {
    ShowHpManager::Instance().ShowPlayerSlider(player, curHp, 100, isNoTime);
    return ShowHpManager::Instance().playerHpSlider.Find(player);
  }
  float ColorAlpha(ShowHpSlider* bar) const { return bar->im_color->color().a; }

  BattleOverlayFixture s;
  engine::Transform* player = nullptr;
};

TEST_F(PlayerBar, BlinksBelowFortyPercentAndStopsAtOnceAtFortyOrMore) {
  ShowHpSlider* bar = Show(39);
  EXPECT_TRUE(bar->IsBlinking());
  // The alpha rises from 0 to 1 over 0.3 s and falls again: 0.5 at 0.15 s, 1 at 0.3 s, 0.5 at 0.45
  // s.
  s.Run(0.15f);
  EXPECT_NEAR(ColorAlpha(bar), 0.5f, 0.05f);
  s.Run(0.15f);
  EXPECT_NEAR(ColorAlpha(bar), 1, 0.05f);
  s.Run(0.15f);
  EXPECT_NEAR(ColorAlpha(bar), 0.5f, 0.05f);  // and back

  Show(40);
  EXPECT_FALSE(bar->IsBlinking());
  EXPECT_FLOAT_EQ(ColorAlpha(bar), 0);
  s.Run(0.2f);
  EXPECT_FLOAT_EQ(ColorAlpha(bar), 0);
}

TEST_F(PlayerBar, ALowUpdateWhileBlinkingLeavesTheBlinkRunning) {
  ShowHpSlider* bar = Show(30);
  s.Run(0.2f);
  float alpha = ColorAlpha(bar);
  Show(20);
  // Equal alpha without a frame in between shows that the blink was not started afresh, which
  // would make it jump.
  EXPECT_FLOAT_EQ(ColorAlpha(bar), alpha);
  EXPECT_TRUE(bar->IsBlinking());
}

TEST_F(PlayerBar, HidesTwoSecondsAfterTheLastUpdateUnlessKeptUp) {
  ShowHpSlider* bar = Show(80);
  s.Run(2.1f);
  EXPECT_EQ(ShowHpManager::Instance().playerHpSlider.Find(player), nullptr);
  EXPECT_EQ(bar->transform()->localPosition(), ShowHpManager::Instance().farawayPos);

  Show(80, true);
  s.Run(5);
  EXPECT_NE(ShowHpManager::Instance().playerHpSlider.Find(player), nullptr);
}

TEST_F(PlayerBar, ResetStopsTheBlinkAndTheHideTimer) {
  ShowHpSlider* bar = Show(10);
  s.Run(0.1f);
  bar->Reset();
  EXPECT_FALSE(bar->IsBlinking());
  EXPECT_FLOAT_EQ(ColorAlpha(bar), 0);
  // Longer than the two-second limit: with the timer stopped by Reset, the bar stays on loan to
  // its anchor.
  s.Run(3);
  EXPECT_NE(ShowHpManager::Instance().playerHpSlider.Find(player), nullptr);
}

TEST_F(PlayerBar, FillsToTheShareAndToNothingForATargetWithoutHitPoints) {
  ShowHpSlider* bar = Show(25);
  EXPECT_FLOAT_EQ(bar->img_hpSlider->fillAmount(), 0.25f);
  // A maximum of zero must give an empty bar and not the result of 0 / 0.
  ShowHpManager::Instance().ShowPlayerSlider(player, 0, 0, false);
  EXPECT_FLOAT_EQ(bar->img_hpSlider->fillAmount(), 0);
}

}  // namespace
