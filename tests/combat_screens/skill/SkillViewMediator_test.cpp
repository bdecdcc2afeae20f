/*
 * Opens the skill offer in the middle of a battle and takes each way out of it: the free skill,
 * skipping, a rewarded video, an interstitial and an ad that fails. Offer brings the screen up, a
 * button is pressed, and the tests then read the SkillManager flags, the reported events and the
 * level tip sent on closing. Which buttons and ads appear depends on stored values and settings,
 * so the derived fixtures write them in BeforeStartUp.
 */
#include "combat_screens/skill/SkillViewMediator.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "combat/battle/SkillManager.h"
#include "combat_screens/skill/SkillView.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/TextFormat.h"
#include "meta/levels/LevelManager.h"
#include "services/AdsManager.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// The player has just reached the first cover of a battle.
class SkillFlow : public screens::testing::ScreenFlow {
 protected:
  SkillViewComponent& Offer() {
    EnterBattle();
    // This number has to come back in the tip, where ExpectClosedWithTheLevelTip looks for "3".
    LevelManager::Instance().curSelectLv = 3;
    tips = Probe({"BATTLE_VIEW_TIPS"});
    return *Open<SkillView>("SKILL_VIEW_SHOW")->component;
  }
  bool Up() const { return ScreenFixture::ViewOf<SkillView>()->IsShow; }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeInHierarchy(); }
  // Counts the recorded events with exactly this name, so 0 means that it was not reported.
  int Reports(const std::string& event) const {
    return static_cast<int>(std::count_if(analytics.tables.begin(), analytics.tables.end(),
                                          [&](const auto& e) { return e.name == event; }));
  }
  void ExpectClosedWithTheLevelTip() {
    EXPECT_FALSE(Up());
    // Asserted and not just expected, because the next line reads the message, which is there only
    // if one was sent.
    ASSERT_EQ(tips->Count("BATTLE_VIEW_TIPS"), 1);
    EXPECT_EQ(tips->last["BATTLE_VIEW_TIPS"]->Body().AsString(), FillFirst(LanguageConfig::Battle_LevelTips, "3"));
  }

  RecordingAnalyzeSink analytics;
  std::shared_ptr<screens::testing::ProbeMediator> tips;
};

TEST_F(SkillFlow, TheFirstOfferIsFreeAndAFreeSkillIsNotReportedAsAWatchedAd) {
  SkillViewComponent& c = Offer();
  EXPECT_TRUE(Shown(c.btn_UnlimitedFree));
  EXPECT_TRUE(Shown(c.btn_InvincibleFree));
  EXPECT_FALSE(Shown(c.btn_Unlimited));
  EXPECT_FALSE(Shown(c.btn_Invincible));
  EXPECT_EQ(c.txt_giveUp->text(), LanguageConfig::Skill_Skip);
  EXPECT_GE(c.txt_unline->text().size(), 1u);
  Press(c.btn_UnlimitedFree);
  EXPECT_TRUE(SkillManager::Instance().IsUnlimtBullet);
  // The one free use is spent by the press, so a later offer asks for an ad.
  EXPECT_EQ(SkillManager::Instance().IsFree, 0);
  ExpectClosedWithTheLevelTip();
  EXPECT_EQ(Reports("VedioShow"), 0);
  EXPECT_EQ(AdsManager::Instance().showAdsBattleStartSkillTimes, 0);
}

TEST_F(SkillFlow, SkippingStillSendsTheLevelTipAndRemovesTheNativeAd) {
  SkillViewComponent& c = Offer();
  game.Run(0.5f);
  EXPECT_TRUE(game.native.nativeAdVisible());
  Press(c.btn_giveUp);
  ExpectClosedWithTheLevelTip();
  EXPECT_FALSE(SkillManager::Instance().IsUnlimtBullet);
  // The native ad is given half a second to disappear.
  game.Run(0.5f);
  EXPECT_FALSE(game.native.nativeAdVisible());
}

// The free use is spent.
class PaidSkillFlow : public SkillFlow {
 protected:
  // Has to be stored before the game starts and reads it.
  void BeforeStartUp() override { engine::KeyValueStore::Default().SetInt(SkillManager::kIsFreeKey, 0); }
};

TEST_F(PaidSkillFlow, AWatchedVideoGrantsTheSkillAndAClosedOneLeavesTheOfferUp) {
  SkillViewComponent& c = Offer();
  ASSERT_TRUE(Shown(c.btn_Invincible));
  EXPECT_FALSE(Shown(c.btn_InvincibleFree));
  // The video now plays but closes without a reward. It is still reported as shown, yet it grants
  // nothing.
  game.native.settings().ads.rewarded = false;
  Press(c.btn_Invincible);
  game.Run(1);
  EXPECT_TRUE(Up());
  EXPECT_FALSE(SkillManager::Instance().IsInviable);
  EXPECT_EQ(Reports("VedioShow"), 1);

  game.native.settings().ads.rewarded = true;
  Press(c.btn_Invincible);
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_TRUE(SkillManager::Instance().IsInviable);
  EXPECT_EQ(AdsManager::Instance().showAdsBattleStartSkillTimes, 1);
  // Exactly one success after two videos: the closed one must not be reported as completed.
  EXPECT_EQ(Reports("ShowVedioOk"), 1);
  ExpectClosedWithTheLevelTip();
}

TEST_F(PaidSkillFlow, WithoutALoadedAdTheButtonDoesNothing) {
  // Set before the offer opens, so no ad is ready when the button is pressed.
  game.native.settings().ads.outcome = engine::AdOutcome::Failed;
  SkillViewComponent& c = Offer();
  Press(c.btn_Unlimited);
  game.Run(1);
  EXPECT_TRUE(Up());
  EXPECT_FALSE(SkillManager::Instance().IsUnlimtBullet);
}

// The first ad-paid grant is an interstitial.
class InterstitialSkillFlow : public PaidSkillFlow {
 protected:
  void BeforeStartUp() override {
    // Keeps the free use spent. Without it the offer would show the free buttons and no ad would
    // be asked for.
    PaidSkillFlow::BeforeStartUp();
    game.native.settings().config["battleStartSkill_times"] = "1";
  }
};

TEST_F(InterstitialSkillFlow, AnInterstitialGrantsTheSkillAndIsReported) {
  SkillViewComponent& c = Offer();
  Press(c.btn_Unlimited);
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_TRUE(SkillManager::Instance().IsUnlimtBullet);
  EXPECT_EQ(Reports("InterstitialShow"), 1);
  EXPECT_EQ(Reports("VedioShow"), 0);
  // Checks the native call as well as the report, so an event sent without an ad would not pass.
  EXPECT_EQ(game.native.CallCount("showInterstitial"), 1);
}

}  // namespace
