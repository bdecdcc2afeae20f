#include "combat_screens/hud/BattleViewMediator.h"

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/pause/PauseView.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/IntCast.h"
#include "core/framework/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/wallet/CostManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class BattleHud : public ::testing::Test {
 protected:
  BattleHud() {
    UIViewManager::Instance().ShowView<BattleView>("BATTLE_VIEW_INIT");
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<BattleView>() != nullptr; }));
    hud = ScreenFixture::ViewOf<BattleView>()->component.get();
  }
  ~BattleHud() override { GameGlobalData::GameState.clear(); }

  void Send(const std::string& name, engine::Value body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  void Send(const std::string& name, std::initializer_list<engine::Value> bodys) {
    ApplicationFacade::Instance().SendNotification(name, bodys);
  }
  static bool Active(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }

  ScreenFixture s;
  BattleViewComponent* hud = nullptr;
};

TEST_F(BattleHud, ThePauseButtonWorksOnlyWhileTheBattleRuns) {
  auto probe = s.Probe({"GAME_PAUSE", "PAUSE_VIEW_INIT"});
  for (const char* state : {"GAME_PAUSE", "GAME_FAIL", "GAME_SUCCESS", "GAME_MAIN", ""}) {
    GameGlobalData::GameState = state;
    hud->btn_pause->onClick.Invoke();
  }
  s.Frames(5);
  EXPECT_EQ(probe->Count("GAME_PAUSE"), 0);
  EXPECT_EQ(ScreenFixture::ViewOf<PauseView>(), nullptr);
  GameGlobalData::GameState = "GAME_CONTINUE";
  hud->btn_pause->onClick.Invoke();
  EXPECT_EQ(probe->Count("GAME_PAUSE"), 1);
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("PAUSE_VIEW_INIT") == 1; }));
}

TEST_F(BattleHud, TheEnemyCountShowsTheKilledOfTheWholeAndFillsItsBarAsMuch) {
  // The sender gives the enemies left and the whole battle's count.
  Send("BATTLE_VIEW_ENEMYCOUNT", {3, 5, engine::Value()});
  EXPECT_EQ(hud->txt_enemyCount->text(), "2/5");
  EXPECT_FLOAT_EQ(hud->img_enemyCountSlider->fillAmount(), 0.4f);
  Send("BATTLE_VIEW_ENEMYCOUNT", {0, 0, engine::Value()});  // a level without enemies divides by nothing
  EXPECT_EQ(hud->txt_enemyCount->text(), "0/0");
  EXPECT_FLOAT_EQ(hud->img_enemyCountSlider->fillAmount(), 0.0f);
}

TEST_F(BattleHud, FallingHitPointsFlashThenBlinkTheBarThenPulseTheScreenAndAFullBarStopsBoth) {
  Send("BATTLE_VIEW_PLAYERHP", {45, 100});
  EXPECT_EQ(hud->txt_playerHp->text(), "45/100");
  EXPECT_FLOAT_EQ(hud->img_reScreen->color().a, 1);  // the flash
  EXPECT_FALSE(engine::Tweens::IsTweening(hud->img_sliderBg.get()));
  Send("BATTLE_VIEW_PLAYERHP", {35, 100});
  s.Frames(10);
  EXPECT_GT(hud->img_sliderBg->color().a, 0);  // the bar blinks
  Send("BATTLE_VIEW_PLAYERHP", {25, 100});
  s.Run(1.5f);
  float pulse = hud->img_reScreen->color().a;
  s.Frames(7);
  EXPECT_NE(hud->img_reScreen->color().a, pulse);  // the screen pulses on
  Send("BATTLE_VIEW_PLAYERHP", {100, 100});
  EXPECT_EQ(hud->img_sliderBg->color().a, 0);
  EXPECT_EQ(hud->img_reScreen->color().a, 0);
  s.Frames(10);
  EXPECT_EQ(hud->img_sliderBg->color().a, 0);
  EXPECT_EQ(hud->img_reScreen->color().a, 0);
}

TEST_F(BattleHud, ZeroHitPointsStillShowAThirdOfTheBar) {
  Send("BATTLE_VIEW_PLAYERHP", {0, 100});
  EXPECT_NEAR(hud->img_sliderHp->fillAmount(), 0.30f, 1e-6);
  Send("BATTLE_VIEW_PLAYERHP", {100, 100});
  EXPECT_NEAR(hud->img_sliderHp->fillAmount(), 0.92f, 1e-6);
}

TEST_F(BattleHud, AForcedCoverTipShowsItsFullTimeAndTheFirstTimerNoLongerHidesIt) {
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  EXPECT_TRUE(Active(hud->obj_rightTip));
  EXPECT_FALSE(Active(hud->obj_leftTip));
  s.Run(2.0f);
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, true});
  s.Run(1.0f);  // 3 s after the first: its hide timer would have fired
  EXPECT_TRUE(Active(hud->obj_rightTip));
  s.Run(2.0f);  // 2.95 s after the forced one
  EXPECT_FALSE(Active(hud->obj_rightTip));
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});  // cooling down: not shown
  EXPECT_FALSE(Active(hud->obj_rightTip));
  Send("BATTLE_VIEW_CHANGEHIDETIP", {-1, false});
  EXPECT_TRUE(Active(hud->obj_leftTip));
}

TEST_F(BattleHud, ACoverChangeClosesTheTipsAndEverySideCoolsDownAgainAfterItsFirstCooldown) {
  auto* mediator =
      static_cast<BattleViewMediator*>(ApplicationFacade::Instance().RetrieveMediator(BattleViewMediator::NAME).get());
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  s.Run(5.1f);  // hidden by itself, then cooled down
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  ASSERT_TRUE(Active(hud->obj_rightTip));
  mediator->CloseCoverTips();
  EXPECT_FALSE(Active(hud->obj_rightTip));
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});  // cooling down
  EXPECT_FALSE(Active(hud->obj_rightTip));
  s.Run(2.1f);
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});  // the side's tips come back
  EXPECT_TRUE(Active(hud->obj_rightTip));
}

TEST_F(BattleHud, ANewTipReplacesTheShownOneAndRestartsItsTime) {
  Send("BATTLE_VIEW_TIPS", "first");
  s.Run(2.0f);
  Send("BATTLE_VIEW_TIPS", "second");
  EXPECT_EQ(hud->txt_tips->text(), "second");
  s.Run(2.0f);  // the first tip's fade-out would have begun by now
  EXPECT_TRUE(Active(hud->obj_tips));
  EXPECT_FLOAT_EQ(hud->txt_tips->color().a, 1);
  s.Run(1.6f);
  EXPECT_FALSE(Active(hud->obj_tips));
}

TEST_F(BattleHud, TheRifleCrosshairWidensAtAShotAndShrinksBackToItsRestingSize) {
  Send("BATTLE_VIEW_SHOOTANIM");
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(140, 140));
  s.Run(0.1f);
  Send("BATTLE_VIEW_SHOOTANIM");
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(140, 140));
  s.Run(0.5f);
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(70, 70));
}

TEST_F(BattleHud, TheBossWarningHidesTheTopBarOneSecondLaterEvenWhenTurnedOff) {
  Send("BATTLE_VIEW_BOSSWARNING", false);
  s.Run(0.9f);
  EXPECT_TRUE(Active(hud->objs_boss[0]));
  s.Run(0.2f);
  EXPECT_FALSE(Active(hud->objs_boss[0]));
  EXPECT_FALSE(Active(hud->objs_boss[1]));
}

TEST_F(BattleHud, TheAimColourIsIgnoredBeforeTheFirstReset) {
  // A HUD made before any battle: its mediator has not been reset yet.
  auto* mediator =
      static_cast<BattleViewMediator*>(ApplicationFacade::Instance().RetrieveMediator(BattleViewMediator::NAME).get());
  mediator->isInit = false;
  Send("BATTLE_VIEW_AIMCOLOR", true);
  EXPECT_EQ(hud->img_subGun->color(), engine::Color::white);
  mediator->isInit = true;
  Send("BATTLE_VIEW_AIMCOLOR", true);
  EXPECT_EQ(hud->img_subGun->color(), engine::Color::green);
}

TEST_F(BattleHud, TheSniperShotTimerCountsTheSecondsLeft) {
  Send("BATTLE_VIEW_CHANGEGUN", {true, 2.0f, 8.0f});
  Send("BATTLE_VIEW_SHOOTANIM");
  s.Frame();
  EXPECT_EQ(hud->txt_sliderTime->text(), "1.99s");  // 2 s less one frame, rounded up
  s.Run(1.0f);
  EXPECT_EQ(hud->txt_sliderTime->text(), "0.99s");
  EXPECT_NEAR(hud->img_shootSlider->fillAmount(), 0.5f, 0.02f);
  Send("BATTLE_VIEW_CHANGEGUN", {true, 0.0f, 8.0f});  // a gun without an aiming time divides by nothing
  Send("BATTLE_VIEW_SHOOTANIM");
  s.Frames(2);
  EXPECT_FLOAT_EQ(hud->img_shootSlider->fillAmount(), 0);
}

TEST_F(BattleHud, TheComboBarRunsOutByTheTimeGoneWhateverTheFrames) {
  Send("BATTLE_VIEW_COMBO", {2, 2.0f});
  EXPECT_TRUE(Active(hud->ComboParent));
  EXPECT_FLOAT_EQ(hud->ComboBg->offsetMax().x, 118);
  s.Frames(6, 1.0f / 6);  // one second in long frames
  EXPECT_NEAR(hud->ComboBg->offsetMax().x, 118 - 133, 1);
  s.Run(1.1f);
  EXPECT_FALSE(Active(hud->ComboParent));
  EXPECT_NEAR(hud->ComboBg->offsetMax().x, -148, 1);
}

TEST_F(BattleHud, TheBattlesGoldShowsWhatHasLandedAndTheSkillBarRunsOutOverTheSkillsTime) {
  CostManager::Instance().battleGold = 12;
  Send("BATTLE_VIEW_COIN");
  EXPECT_EQ(hud->txt_coin->text(), "12");
  Send("BATTLE_VIEW_INVICIABLESKILL", true);
  EXPECT_TRUE(Active(hud->InviciableParent));
  s.Run(SkillManager::Instance().InviableTime / 2);
  EXPECT_NEAR(hud->InviciableSlider->fillAmount(), 0.5f, 0.02f);
  Send("BATTLE_VIEW_INVICIABLESKILL", false);
  EXPECT_FALSE(Active(hud->InviciableParent));
  EXPECT_FLOAT_EQ(hud->InviciableSlider->fillAmount(), 1);
}

TEST_F(BattleHud, EachBattleShowsItsLevelAndLocksTheSecondGunUntilTheTutorialIsDone) {
  LevelManager::Instance().curSelectLv = 7;
  GuidanceManager::Instance().isFinishGuidance = false;
  Send("BATTLE_VIEW_INIT");
  EXPECT_EQ(hud->txt_level->text(), TextFormat::Fill(LanguageConfig::Battle_LevelTips, {"7"}));
  EXPECT_FALSE(Active(hud->_obj_secondGun));
  EXPECT_TRUE(Active(hud->_obj_secondLock));
  Send("BATTLE_VIEW_GUIDANCEUNLOCK");
  EXPECT_TRUE(Active(hud->_obj_secondGun));
  GuidanceManager::Instance().isFinishGuidance = true;
  Send("BATTLE_VIEW_INIT");
  EXPECT_TRUE(Active(hud->_obj_secondGun));
  EXPECT_FALSE(Active(hud->_obj_secondLock));
}

TEST_F(BattleHud, AHeadKillShowsTheGoldOfOneEnemyAndTheHeadKillsSoFar) {
  s.LoadShippedData();
  LevelManager::Instance().curSelectLv = 1;
  LevelEnemyConfigManager::Instance().enemyList.assign(4, LevelEnemyInfo(1, 1, 1, 1, 1));
  EnemyManager::Instance().headKillCount = 3;
  Send("BATTLE_VIEW_HEADKILL");
  int oneEnemy = IntCast::Ceil(LevelRewardManager::Instance().GetOneReward());
  EXPECT_EQ(hud->txt_coinCount->text(), "X" + std::to_string(oneEnemy));
  EXPECT_EQ(hud->txt_killCount->text(), "X3");
}

}  // namespace
