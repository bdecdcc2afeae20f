/*
 * Brings a running battle to the player's death and checks the two offers of the continue screen:
 * a free revive without a time limit on the first death, and later a paid one under an
 * eight-second countdown. Lose enters the battle, registers the probe and sends GAME_FAIL. The
 * tests then press buttons or let time pass, and read the outcome through Up and Revives.
 * PaidContinueFlow differs only in a stored flag that marks the free revive as used.
 */
#include "combat_screens/continue/ContinueViewMediator.h"

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/hud/BattleView.h"
#include "core/app/GameGlobalData.h"
#include "core/data/LanguageConfig.h"
#include "engine/io/KeyValueStore.h"
#include "services/AnalyzeBaseData.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// A battle whose player has just run out of hit points.
class ContinueFlow : public screens::testing::ScreenFlow {
 protected:
  // Call this before Revives, which reads the probe made here. EnterBattle has to come first,
  // because GAME_FAIL is ignored outside a battle. The returned components stay in use when a test
  // opens the screen again.
  ContinueViewComponent& Lose() {
    EnterBattle();
    probe = Probe({"GAME_CONTINUE", "GAME_RESULT"});
    auto* screen = Open<ContinueView>("CONTINUE_VIEW_INIT", [] { Send("GAME_FAIL"); });
    EXPECT_NE(screen, nullptr);
    return *screen->component;
  }
  bool Up() const { return ScreenFixture::ViewOf<ContinueView>()->IsShow; }
  int Revives() const { return probe->Count("GAME_CONTINUE"); }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& w) {
    return w->gameObject()->activeInHierarchy();
  }

  std::shared_ptr<screens::testing::ProbeMediator> probe;
};

TEST_F(ContinueFlow, TheFirstDeathEverOffersAFreeReviveWithoutACountdownAndOnlyOnce) {
  ContinueViewComponent& c = Lose();
  EXPECT_TRUE(Shown(c.obj_guidanceContinue));
  EXPECT_FALSE(Shown(c.obj_continue));
  EXPECT_EQ(c.txt_freeBtn->text(), LanguageConfig::Continue_guidanceFree);
  game.Run(20);
  EXPECT_TRUE(Up());  // no time limit
  Press(c.btn_free);
  ASSERT_EQ(Revives(), 1);
  EXPECT_EQ(probe->last["GAME_CONTINUE"]->Body().AsString(), "revive");
  EXPECT_FALSE(Up());
  EXPECT_TRUE(GuidanceManager::Instance().isFirstContinue);

  // A battle allows one continue, so the count must be cleared or the next GAME_FAIL would not
  // open this screen.
  GameGlobalData::ContinueCount = 0;  // the next battle
  Open<ContinueView>("CONTINUE_VIEW_INIT", [] { Send("GAME_FAIL"); });
  EXPECT_FALSE(Shown(c.obj_guidanceContinue));
  EXPECT_TRUE(Shown(c.obj_continue));
}

// Later deaths: the paid offer.
class PaidContinueFlow : public ContinueFlow {
 protected:
  // Written before StartUp, so the game already finds the free revive used when it starts.
  void BeforeStartUp() override { engine::KeyValueStore::Default().SetInt(GuidanceManager::kFirstContinueKey, 1); }
};

TEST_F(PaidContinueFlow, DoingNothingShowsGiveUpAfterFourSecondsAndTheCountdownRunsOutAtEight) {
  // One short of the price of ten, so the diamond button stays hidden.
  GameGlobalData::diamond = 9;
  ContinueViewComponent& c = Lose();
  EXPECT_TRUE(Shown(c.obj_continue));
  EXPECT_FALSE(Shown(c.btn_diamond));  // 9 diamonds
  EXPECT_FALSE(Shown(c.btn_giveUp));
  EXPECT_EQ(c.txt_downTime->text(), "8");
  EXPECT_FLOAT_EQ(c.img_timeSlider->fillAmount(), 1);
  // Ticks drop what a frame overshoots the second by, so each lasts 61 frames of 1/60 s.
  game.Run(1.05f);
  EXPECT_EQ(c.txt_downTime->text(), "7");
  // 4.1 s have passed and four ticks take 4 x 61/60 = 4.07 s, so the fourth has just come.
  game.Run(3.05f);
  EXPECT_EQ(c.txt_downTime->text(), "4");
  EXPECT_TRUE(Shown(c.btn_giveUp));
  // Give up appears greyed out and can be pressed only after the next tick.
  EXPECT_FALSE(c.btn_giveUp->interactable());
  game.Run(1.05f);
  EXPECT_TRUE(c.btn_giveUp->interactable());
  // This makes 8.15 s in all, just past the 8.13 s that eight ticks take.
  game.Run(3);
  EXPECT_FALSE(Up());
  EXPECT_EQ(Revives(), 0);
}

TEST_F(PaidContinueFlow, ReopeningResetsTheCountdownToEightAndAFullBar) {
  ContinueViewComponent& c = Lose();
  // Five ticks take 5.08 s, but the give-up button is already wanted here; a press while it is
  // greyed out would not close the screen.
  game.Run(5.05f);
  Press(c.btn_giveUp);
  EXPECT_FALSE(Up());
  GameGlobalData::ContinueCount = 0;
  GameGlobalData::GameState = "GAME_CONTINUE";  // a battle runs again: outside one "GAME_FAIL" is ignored
  Open<ContinueView>("CONTINUE_VIEW_INIT", [] { Send("GAME_FAIL"); });
  EXPECT_EQ(c.txt_downTime->text(), "8");
  EXPECT_FLOAT_EQ(c.img_timeSlider->fillAmount(), 1);
  EXPECT_FALSE(Shown(c.btn_giveUp));
}

TEST_F(PaidContinueFlow, TenDiamondsPayForARevive) {
  // Exactly the price, so the revive must be allowed and leave a balance of 0.
  GameGlobalData::diamond = 10;
  ContinueViewComponent& c = Lose();
  ASSERT_TRUE(Shown(c.btn_diamond));
  Press(c.btn_diamond);
  EXPECT_EQ(GameGlobalData::diamond, 0);
  EXPECT_EQ(Revives(), 1);
  EXPECT_EQ(AnalyzeBaseData::Instance().reviveType, 2);
  EXPECT_FALSE(Up());
}

TEST_F(PaidContinueFlow, AVideoWatchedToTheEndRevives) {
  ContinueViewComponent& c = Lose();
  game.Run(5);
  Press(c.btn_ads);
  ASSERT_TRUE(game.RunUntil([&] { return Revives() == 1; }));
  EXPECT_EQ(AnalyzeBaseData::Instance().reviveType, 1);
  EXPECT_FALSE(Up());
  // Long enough for the rest of the countdown to have run out, so neither it nor the finished ad
  // may cause a second revive.
  game.Run(10);
  EXPECT_EQ(Revives(), 1);
}

TEST_F(PaidContinueFlow, AVideoClosedEarlyLeavesTheCountdownRunning) {
  // The ad will now end without granting its reward.
  game.native.settings().ads.rewarded = false;
  ContinueViewComponent& c = Lose();
  game.Run(2);
  Press(c.btn_ads);
  game.Run(1);
  EXPECT_TRUE(Up());
  EXPECT_EQ(Revives(), 0);
  // Nine seconds in all exceed the 8.13 s of the countdown, so the screen closes by itself despite
  // the ad in between.
  game.Run(6);
  EXPECT_FALSE(Up());
  EXPECT_EQ(Revives(), 0);
}

TEST_F(PaidContinueFlow, AVideoThatEndsAfterTheCountdownRanOutRevivesNobody) {
  ContinueViewComponent& c = Lose();
  // 8.1 s falls just short of the last tick at 8.13 s, so the ad button still takes the press. The
  // next 0.1 s closes the offer while the ad is pending, and its completion is then dropped.
  game.Run(8.1f);
  Press(c.btn_ads);  // the video opens after the last tick
  game.Run(0.1f);
  ASSERT_FALSE(Up());
  game.Run(5);
  EXPECT_EQ(Revives(), 0);
  EXPECT_TRUE(game.log.Contains("AdOffer ContinueView: an ad's completion after its offer closed is ignored"));
}

}  // namespace
