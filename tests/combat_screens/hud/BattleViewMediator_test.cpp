#include "combat_screens/hud/BattleViewMediator.h"

#include <gtest/gtest.h>

#include "combat_screens/hud/BattleView.h"
#include "combat_screens/pause/PauseView.h"
#include "engine/tween/Tweens.h"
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

TEST_F(BattleHud, AForcedCoverTipRestartsItsTimerButTheFirstTimerStillHidesIt) {
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  EXPECT_TRUE(Active(hud->obj_rightTip));
  EXPECT_FALSE(Active(hud->obj_leftTip));
  s.Run(2.0f);
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, true});
  s.Run(1.0f);  // 3 s after the first: its hide timer fired
  EXPECT_FALSE(Active(hud->obj_rightTip));
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});  // cooling down: not shown
  EXPECT_FALSE(Active(hud->obj_rightTip));
  Send("BATTLE_VIEW_CHANGEHIDETIP", {-1, false});
  EXPECT_TRUE(Active(hud->obj_leftTip));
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

}  // namespace
