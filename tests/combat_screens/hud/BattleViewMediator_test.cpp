/*
 * Checks how the battle HUD turns notifications and shared game state into what its widgets show.
 * The fixture shows BattleView, waits until it exists and keeps a pointer to its component; a test
 * then sends a message, lets simulated time pass and reads the widgets. Many results depend on
 * tweens and timers, so the lengths and the order of the Run and Frames calls belong to the case
 * being tested. Level, tutorial, wallet and enemy values sit in singletons and have to be set
 * before the message that makes the HUD read them. Two table tests check the layout itself: which
 * group holds a widget, and whether it lies on the screen.
 */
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
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/wallet/CostManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

// s is built before the constructor body runs, so the screen environment is there when the view is
// asked for. hud is a borrowed pointer into the view's component and is good only as long as that
// component lives.
class BattleHud : public ::testing::Test {
 protected:
  BattleHud() {
    UIViewManager::Instance().ShowView<BattleView>("BATTLE_VIEW_INIT");
    // The view is not there at once after ShowView, so frames are run until it can be found.
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<BattleView>() != nullptr; }));
    hud = ScreenFixture::ViewOf<BattleView>()->component.get();
  }
  // GameState is static and outlives the test, so it is cleared to keep one test's state out of
  // the next.
  ~BattleHud() override { GameGlobalData::GameState.clear(); }

  void Send(const std::string& name, engine::Value body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Takes the braced form, such as {3, 5}, for messages that carry several values; the overload
  // above carries one or none.
  void Send(const std::string& name, std::initializer_list<engine::Value> bodys) {
    ApplicationFacade::Instance().SendNotification(name, bodys);
  }
  static bool Active(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }

  ScreenFixture s;
  BattleViewComponent* hud = nullptr;
};

TEST_F(BattleHud, ThePauseButtonWorksOnlyWhileTheBattleRuns) {
  auto probe = s.Probe({"GAME_PAUSE", "PAUSE_VIEW_INIT"});
  // The press is tried in each of these states before the counts are read, so a single state that
  // let it through would fail the test.
  for (const char* state : {"GAME_PAUSE", "GAME_FAIL", "GAME_SUCCESS", "GAME_MAIN", ""}) {
    GameGlobalData::GameState = state;
    hud->btn_pause->onClick.Invoke();
  }
  // Gives a pause view time to appear, so that its absence below means it was not asked for.
  s.Frames(5);
  EXPECT_EQ(probe->Count("GAME_PAUSE"), 0);
  EXPECT_EQ(ScreenFixture::ViewOf<PauseView>(), nullptr);
  GameGlobalData::GameState = "GAME_CONTINUE";
  hud->btn_pause->onClick.Invoke();
  EXPECT_EQ(probe->Count("GAME_PAUSE"), 1);
  // The pause view comes up over some frames, so its init message is waited for, not expected at
  // once.
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("PAUSE_VIEW_INIT") == 1; }));
}

TEST_F(BattleHud, TheEnemyCountShowsTheKilledOfTheWholeAndFillsItsBarAsMuch) {
  // The sender gives the enemies left and the whole battle's count.
  Send("BATTLE_VIEW_ENEMYCOUNT", {3, 5, engine::Value()});
  // 5 in the battle less 3 left makes 2 killed, and 2 / 5 fills 0.4 of the bar.
  EXPECT_EQ(hud->txt_enemyCount->text(), "2/5");
  EXPECT_FLOAT_EQ(hud->img_enemyCountSlider->fillAmount(), 0.4f);
  Send("BATTLE_VIEW_ENEMYCOUNT", {0, 0, engine::Value()});  // a level without enemies divides by nothing
  EXPECT_EQ(hud->txt_enemyCount->text(), "0/0");
  // Dividing 0 by 0 in floating point would give NaN; the bar has to stand at 0 instead.
  EXPECT_FLOAT_EQ(hud->img_enemyCountSlider->fillAmount(), 0.0f);
}

TEST_F(BattleHud, FallingHitPointsFlashThenBlinkTheBarThenPulseTheScreenAndAFullBarStopsBoth) {
  // The steps go down one at a time: 45 of 100 only flashes, 35 also blinks the bar, and 25 also
  // pulses the screen. The limits lie somewhere between these values.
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
  // The alpha is compared at two moments, because a single reading could not tell a running pulse
  // from a flash that has stopped.
  s.Frames(7);
  EXPECT_NE(hud->img_reScreen->color().a, pulse);  // the screen pulses on
  Send("BATTLE_VIEW_PLAYERHP", {100, 100});
  EXPECT_EQ(hud->img_sliderBg->color().a, 0);
  EXPECT_EQ(hud->img_reScreen->color().a, 0);
  // The alphas are read again after some frames: a tween that was still alive would have
  // overwritten the zeros by then.
  s.Frames(10);
  EXPECT_EQ(hud->img_sliderBg->color().a, 0);
  EXPECT_EQ(hud->img_reScreen->color().a, 0);
}

TEST_F(BattleHud, ZeroHitPointsStillShowAThirdOfTheBar) {
  Send("BATTLE_VIEW_PLAYERHP", {0, 100});
  // The fill does not run from 0 to 1: no hit points stand at 0.30 and full ones at 0.92, a span
  // of 0.62.
  EXPECT_NEAR(hud->img_sliderHp->fillAmount(), 0.30f, 1e-6);
  Send("BATTLE_VIEW_PLAYERHP", {100, 100});
  EXPECT_NEAR(hud->img_sliderHp->fillAmount(), 0.92f, 1e-6);
}

TEST_F(BattleHud, AForcedCoverTipShowsItsFullTimeAndTheFirstTimerNoLongerHidesIt) {
  // The first value is the side, 1 for right and -1 for left; the second forces the tip even when
  // that side is already showing or cooling down.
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
  // The right side is still cooling down, yet the left one shows, so the cooldown is kept for each
  // side.
  Send("BATTLE_VIEW_CHANGEHIDETIP", {-1, false});
  EXPECT_TRUE(Active(hud->obj_leftTip));
}

TEST_F(BattleHud, ACoverChangeClosesTheTipsAndEverySideCoolsDownAgainAfterItsFirstCooldown) {
  // The cast holds because the mediator registered under this name is a BattleViewMediator. The
  // pointer is borrowed, so the mediator has to stay registered while it is used.
  auto* mediator =
      static_cast<BattleViewMediator*>(ApplicationFacade::Instance().RetrieveMediator(BattleViewMediator::NAME).get());
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  s.Run(5.1f);  // hidden by itself, then cooled down
  Send("BATTLE_VIEW_CHANGEHIDETIP", {1, false});
  ASSERT_TRUE(Active(hud->obj_rightTip));
  // Closing by hand starts a cooldown just as running out does, and this is the second one for the
  // side. The checks below make sure that it ends too.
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
  // 4 s after the first tip but only 2 s after the second.
  s.Run(2.0f);  // the first tip's fade-out would have begun by now
  EXPECT_TRUE(Active(hud->obj_tips));
  EXPECT_FLOAT_EQ(hud->txt_tips->color().a, 1);
  // 3.6 s after the second tip both its showing time and its fade-out are over.
  s.Run(1.6f);
  EXPECT_FALSE(Active(hud->obj_tips));
}

TEST_F(BattleHud, TheRifleCrosshairWidensAtAShotAndShrinksBackToItsRestingSize) {
  Send("BATTLE_VIEW_SHOOTANIM");
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(140, 140));
  s.Run(0.1f);
  // The second shot comes while the crosshair is still shrinking. It has to start from 140 again,
  // not add to the size left over, and the shrinking still has to end at 70.
  Send("BATTLE_VIEW_SHOOTANIM");
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(140, 140));
  s.Run(0.5f);
  EXPECT_EQ(hud->img_subGun->rectTransform()->sizeDelta(), engine::Vector2(70, 70));
}

TEST_F(BattleHud, TheBossWarningHidesTheTopBarOneSecondLaterEvenWhenTurnedOff) {
  // The value is false, yet the hiding still comes, between 0.9 s and 1.1 s later.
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
  // The same message now takes effect, so it was the flag and not the message that held the colour
  // back.
  mediator->isInit = true;
  Send("BATTLE_VIEW_AIMCOLOR", true);
  EXPECT_EQ(hud->img_subGun->color(), engine::Color::green);
}

TEST_F(BattleHud, TheSniperShotTimerCountsTheSecondsLeft) {
  // The second value is the aiming time, 2 s here, which the timer counts down after a shot.
  Send("BATTLE_VIEW_CHANGEGUN", {true, 2.0f, 8.0f});
  Send("BATTLE_VIEW_SHOOTANIM");
  s.Frame();
  EXPECT_EQ(hud->txt_sliderTime->text(), "1.99s");  // 2 s less one frame, rounded up
  s.Run(1.0f);
  // One frame and 1 s are gone, so a little less than 1 s is left, again rounded up to two
  // decimals.
  EXPECT_EQ(hud->txt_sliderTime->text(), "0.99s");
  // About half of the 2 s has passed; the tolerance takes in the extra frame.
  EXPECT_NEAR(hud->img_shootSlider->fillAmount(), 0.5f, 0.02f);
  Send("BATTLE_VIEW_CHANGEGUN", {true, 0.0f, 8.0f});  // a gun without an aiming time divides by nothing
  Send("BATTLE_VIEW_SHOOTANIM");
  s.Frames(2);
  EXPECT_FLOAT_EQ(hud->img_shootSlider->fillAmount(), 0);
}

TEST_F(BattleHud, TheComboBarRunsOutByTheTimeGoneWhateverTheFrames) {
  Send("BATTLE_VIEW_COMBO", {2, 2.0f});
  EXPECT_TRUE(Active(hud->ComboParent));
  // The bar's right edge travels from 118 to -148, which is 266 units over the combo's 2 s, or 133
  // a second.
  EXPECT_FLOAT_EQ(hud->ComboBg->offsetMax().x, 118);
  // Six frames of a sixth of a second show that the edge moves by elapsed time. A fixed step for
  // each frame would leave it far from -15.
  s.Frames(6, 1.0f / 6);  // one second in long frames
  EXPECT_NEAR(hud->ComboBg->offsetMax().x, 118 - 133, 1);
  s.Run(1.1f);
  EXPECT_FALSE(Active(hud->ComboParent));
  EXPECT_NEAR(hud->ComboBg->offsetMax().x, -148, 1);
}

TEST_F(BattleHud, TheBattlesGoldShowsWhatHasLandedAndTheSkillBarRunsOutOverTheSkillsTime) {
  CostManager::Instance().battleGold = 12;
  // The message carries no amount, so the text has to come from the wallet's battleGold set above.
  Send("BATTLE_VIEW_COIN");
  EXPECT_EQ(hud->txt_coin->text(), "12");
  Send("BATTLE_VIEW_INVICIABLESKILL", true);
  EXPECT_TRUE(Active(hud->InviciableParent));
  s.Run(SkillManager::Instance().InviableTime / 2);
  EXPECT_NEAR(hud->InviciableSlider->fillAmount(), 0.5f, 0.02f);
  Send("BATTLE_VIEW_INVICIABLESKILL", false);
  EXPECT_FALSE(Active(hud->InviciableParent));
  // The slider is put back to full when the skill ends, although the bar is hidden by then.
  EXPECT_FLOAT_EQ(hud->InviciableSlider->fillAmount(), 1);
}

TEST_F(BattleHud, EachBattleShowsItsLevelAndLocksTheSecondGunUntilTheTutorialIsDone) {
  LevelManager::Instance().curSelectLv = 7;
  GuidanceManager::Instance().isFinishGuidance = false;
  Send("BATTLE_VIEW_INIT");
  EXPECT_EQ(hud->txt_level->text(), TextFormat::Fill(LanguageConfig::Battle_LevelTips, {"7"}));
  EXPECT_FALSE(Active(hud->_obj_secondGun));
  EXPECT_TRUE(Active(hud->_obj_secondLock));
  // Brings the second gun out in the middle of a battle, without another init message.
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
  // assign replaces whatever the list held, so the level has exactly four enemies when the reward
  // of one is worked out.
  LevelEnemyConfigManager::Instance().enemyList.assign(4, LevelEnemyInfo(1, 1, 1, 1, 1));
  EnemyManager::Instance().headKillCount = 3;
  Send("BATTLE_VIEW_HEADKILL");
  // A fraction of gold is rounded up, so a reward of 2.25 would show as X3. The expected value is
  // taken from the manager and not written as a number, because it depends on the loaded data.
  int oneEnemy = IntCast::Ceil(LevelRewardManager::Instance().GetOneReward());
  EXPECT_EQ(hud->txt_coinCount->text(), "X" + std::to_string(oneEnemy));
  EXPECT_EQ(hud->txt_killCount->text(), "X3");
}

// Lets the tables below mix references to game objects with references to components: a GameObject
// is returned as it is, anything else through its gameObject(). if constexpr drops the branch that
// does not fit the type, so that branch need not compile for it.
template <class T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return ref.get();
  } else {
    return ref->gameObject();
  }
}

// What hides a group hides what it holds: each widget below sits inside its group.
TEST_F(BattleHud, EveryStatusAndWarningSitsInsideTheGroupThatHidesIt) {
  auto tf = [](const auto& ref) -> const engine::Transform* { return ObjectOf(ref)->transform(); };
  const engine::Transform* top = hud->Top_tranform.get();
  const engine::Transform* enemyCount = tf(hud->objs_boss[0]);
  // One row of the table: member has to sit under group. widget is there only to name the row when
  // it fails.
  struct Held {
    const char* widget;
    const engine::Transform* member;
    const engine::Transform* group;
  };
  // The groups nest: btn_second sits in _obj_secondGun, which sits in objs_battle[0], so hiding
  // the outer group hides the button as well. Moving a widget out of its group would leave it on
  // the screen when the group is hidden.
  for (const Held& h : std::initializer_list<Held>{
           {"btn_second", tf(hud->btn_second), tf(hud->_obj_secondGun)},
           {"txt_lock", tf(hud->txt_lock), tf(hud->_obj_secondLock)},
           {"btn_main", tf(hud->btn_main), tf(hud->objs_battle[0])},
           {"_obj_secondGun", tf(hud->_obj_secondGun), tf(hud->objs_battle[0])},
           {"txt_playerHp", tf(hud->txt_playerHp), top},
           {"img_sliderHp", tf(hud->img_sliderHp), top},
           {"txt_coin", tf(hud->txt_coin), top},
           {"txt_enemyCount", tf(hud->txt_enemyCount), enemyCount},
           {"img_enemyCountSlider", tf(hud->img_enemyCountSlider), enemyCount},
           {"txt_level", tf(hud->txt_level), tf(hud->objs_boss[1])},
           {"img_invicibleSlider", tf(hud->img_invicibleSlider), tf(hud->obj_invicible)},
           {"txt_invicibleTime", tf(hud->txt_invicibleTime), tf(hud->obj_invicible)},
           {"InviciableSlider", tf(hud->InviciableSlider), tf(hud->InviciableParent)},
           {"InviciableText", tf(hud->InviciableText), tf(hud->InviciableParent)},
           {"ComboBg", hud->ComboBg.get(), tf(hud->ComboParent)},
           {"ComboCount", tf(hud->ComboCount), tf(hud->ComboParent)},
           {"tran_bossHead", hud->tran_bossHead.get(), tf(hud->obj_bossHp)},
           {"img_bossHpBgSlider", tf(hud->img_bossHpBgSlider), tf(hud->obj_bossHp)},
           {"img_bossHpSlider", tf(hud->img_bossHpSlider), tf(hud->obj_bossHp)},
           {"obj_bossHp", tf(hud->obj_bossHp), top},
           {"txt_tips", tf(hud->txt_tips), tf(hud->obj_tips)},
           {"img_tipsBg", tf(hud->img_tipsBg), tf(hud->obj_tips)},
       }) {
    EXPECT_TRUE(h.member->IsChildOf(h.group)) << h.widget;
  }
}

// The displays are laid out on the portrait screen: each lies wholly on it at its real size.
TEST_F(BattleHud, EveryStatusAndWarningLiesOnTheScreen) {
  // The template keyword is needed because the type of ref is not known until the lambda is
  // called; without it the < would be read as a comparison.
  auto rect = [](const auto& ref) { return ObjectOf(ref)->template GetComponent<engine::RectTransform>(); };
  struct Shown {
    const char* widget;
    const engine::RectTransform* rect;
  };
  for (const Shown& w : std::initializer_list<Shown>{
           {"txt_playerHp", rect(hud->txt_playerHp)},       {"txt_enemyCount", rect(hud->txt_enemyCount)},
           {"txt_level", rect(hud->txt_level)},             {"txt_coin", rect(hud->txt_coin)},
           {"anim_coin", rect(hud->anim_coin)},             {"img_headAnim", rect(hud->img_headAnim)},
           {"txt_killCount", rect(hud->txt_killCount)},     {"txt_coinCount", rect(hud->txt_coinCount)},
           {"ComboCount", rect(hud->ComboCount)},           {"img_broken", rect(hud->img_broken)},
           {"img_invicibleSlider", rect(hud->img_invicibleSlider)},
           {"InviciableSlider", rect(hud->InviciableSlider)}, {"GrenadeWarning", rect(hud->GrenadeWarning)},
           {"obj_leftTip", rect(hud->obj_leftTip)},         {"obj_rightTip", rect(hud->obj_rightTip)},
           {"tran_bossHead", hud->tran_bossHead.get()},     {"img_bossHpSlider", rect(hud->img_bossHpSlider)},
           {"txt_tips", rect(hud->txt_tips)},               {"txt_lock", rect(hud->txt_lock)},
       }) {
    // Stops before the null pointer is dereferenced below.
    ASSERT_NE(w.rect, nullptr) << w.widget;
    auto corners = w.rect->GetWorldCorners();
    const engine::Camera* camera = engine::RectTransformUtility::EventCamera(*w.rect);
    // Corners 0 and 2 are opposite ones, taken as lower left and upper right, so these two points
    // are enough to bound the widget on the screen.
    engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    EXPECT_GE(low.x, 0) << w.widget;
    EXPECT_GE(low.y, 0) << w.widget;
    EXPECT_LE(high.x, engine::Screen::width) << w.widget;
    EXPECT_LE(high.y, engine::Screen::height) << w.widget;
    // A widget collapsed to nothing would pass the four checks above, so a smallest size is asked
    // for too: more than 20 wide and 10 high.
    EXPECT_GT(high.x - low.x, 20) << w.widget;
    EXPECT_GT(high.y - low.y, 10) << w.widget;
  }
}

TEST_F(BattleHud, TheTutorialsFirstStepsHideTheGunsAndReloadAndTheLockedSecondGunShowsOnlyItsLock) {
  GuidanceManager& guidance = GuidanceManager::Instance();
  guidance.isFinishGuidance = false;
  guidance.curGuidance = Guidance::One;
  Send("BATTLE_VIEW_INIT");
  // activeInHierarchy also sees a parent that is switched off, which activeSelf on the button
  // would miss.
  for (const auto& control : {hud->btn_main->gameObject(), hud->btn_second->gameObject(), hud->btn_Reload->gameObject()})
    EXPECT_FALSE(control->activeInHierarchy()) << control->name();
  guidance.curGuidance = Guidance::Four;
  // Sent again so that the HUD takes up the new tutorial step.
  Send("BATTLE_VIEW_INIT");
  EXPECT_TRUE(hud->btn_main->gameObject()->activeInHierarchy());
  EXPECT_TRUE(hud->btn_Reload->gameObject()->activeInHierarchy());
  // The tutorial is not finished, so the second gun stays behind its lock even though the other
  // controls are back.
  EXPECT_FALSE(hud->btn_second->gameObject()->activeInHierarchy());
  EXPECT_TRUE(hud->txt_lock->gameObject()->activeInHierarchy());
  Send("BATTLE_VIEW_GUIDANCEUNLOCK");
  EXPECT_TRUE(hud->btn_second->gameObject()->activeInHierarchy());
  EXPECT_FALSE(hud->txt_lock->gameObject()->activeInHierarchy());
  // The guidance manager is a singleton, so the step is put back for the tests that follow.
  guidance.curGuidance = Guidance::None;
}

}  // namespace
