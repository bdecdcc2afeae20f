/*
 * Takes the tutorial overlay through its steps: the spotlight on level 1's start, the shooting
 * tip, the first upgrade and the second gun. The fixtures prepare the stored state before the game
 * starts, so the main menu itself opens the overlay for the step it finds. Overlay waits for that
 * and returns the components. The tests then press the overlay's buttons or send its
 * notifications, and compare GuidanceManager's step with what is on screen. Where the overlay lies
 * over a real button or marker, the two positions are compared.
 */
#include "combat_screens/guidance/GuidanceViewMediator.h"

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/TimerBattleManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "meta/levels/LevelManager.h"
#include "meta/menu/MainView.h"
#include "meta/wallet/StrengthManager.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// A first launch: the tutorial has not begun.
class TutorialFlow : public screens::testing::ScreenFlow {
 protected:
  // Set in the constructor because SetUp reads it; left false, the tutorial would be stored as
  // finished before the game starts.
  TutorialFlow() { withTutorial = true; }
  // The overlay the main menu opens for the tutorial's step, once it is up.
  GuidanceViewComponent& Overlay() {
    // The menu opens the overlay some frames after the start, and the view may not exist until
    // then, hence the null check before IsShow.
    EXPECT_TRUE(game.RunUntil([] {
      GuidanceView* view = ScreenFixture::ViewOf<GuidanceView>();
      return view && view->IsShow;
    })) << "the menu never opened the tutorial overlay";
    return *ScreenFixture::ViewOf<GuidanceView>()->component;
  }
  bool Up() const {
    GuidanceView* view = ScreenFixture::ViewOf<GuidanceView>();
    return view && view->IsShow;
  }
  template <class T>
  static bool Shown(const engine::Ref<T>& w) {
    // A GameObject answers for itself, while a component is asked through its object. With if
    // constexpr the branch not taken is not instantiated, so a type needs just the calls of its
    // own branch.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return w->activeInHierarchy();
    } else {
      return w->gameObject()->activeInHierarchy();
    }
  }
  static engine::Vector3 At(const engine::Component& c) { return c.transform()->position(); }
  static int BlinkCount() {
    auto mediator = ApplicationFacade::Instance().RetrieveMediator(GuidanceViewMediator::NAME);
    return std::dynamic_pointer_cast<GuidanceViewMediator>(mediator)->count;
  }
  GuidanceManager& Guide() { return GuidanceManager::Instance(); }
};

TEST_F(TutorialFlow, TheFirstLaunchSpotlightsLevelOnesStartAndItsPressStartsTheTutorialBattle) {
  GuidanceViewComponent& c = Overlay();
  ASSERT_TRUE(Shown(c.obj_stage_start));
  auto target = ScreenFixture::ViewOf<MainView>()->component->mainNode->GetFirstStartPos();
  ASSERT_TRUE(target.has_value());
  EXPECT_LT(engine::Vector3::Distance(At(*c.btn_start), *target), 0.1f);  // a few pixels of the map's settling
  EXPECT_EQ(At(*c.mask), At(*c.btn_start));
  EXPECT_GT(c.mask->radius, 1.3f);  // closing in from 5
  EXPECT_FALSE(Shown(c.obj_hand));
  // Long enough for the ring to shrink from 5 to 1.3; the hand appears only after that.
  game.Run(0.6f);
  EXPECT_FLOAT_EQ(c.mask->radius, 1.3f);  // closed in on the marker
  EXPECT_TRUE(Shown(c.obj_hand));
  EXPECT_TRUE(Shown(c.eventHandler));     // the first stage is not finished

  int energy = StrengthManager::Instance().GetCurStrenght();
  auto starts = Probe({"GAME_START"});
  Press(c.btn_start);
  // No frame runs between the press and these checks, so the whole start happens inside the press.
  EXPECT_EQ(starts->Count("GAME_START"), 1);
  // Starting the level costs 2 energy.
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), energy - 2);
  EXPECT_EQ(Guide().GetCurGuidance(), Guidance::One);
  EXPECT_EQ(LevelManager::Instance().curSelectLv, 1);
  EXPECT_FALSE(Shown(c.obj_stage_start));
  EXPECT_TRUE(Up());  // it stays over the tutorial battle
}

TEST_F(TutorialFlow, WithTooLittleEnergyTheStartLeavesTheTutorialWhereItIs) {
  GuidanceViewComponent& c = Overlay();
  // One less than the start costs, so the press must change neither the battle nor the step.
  StrengthManager::Instance().curStrenght = 1;
  auto starts = Probe({"GAME_START"});
  Press(c.btn_start);
  EXPECT_EQ(starts->Count("GAME_START"), 0);
  EXPECT_EQ(Guide().GetCurGuidance(), Guidance::None);
  EXPECT_TRUE(Shown(c.obj_stage_start));
}

TEST_F(TutorialFlow, BackOnTheMenuTheOverlayIsOpenedAgainForItsStep) {
  GuidanceViewComponent& c = Overlay();
  Guide().SetGuidance(Guidance::Two);  // the tutorial battle was left before it was won
  auto menus = Probe({"MAIN_VIEW_INIT", "GUIDANCE_VIEW_INIT"});
  // Stands in for a battle entered and left again, without loading the level.
  Send("GAME_START");
  Send("GAME_MAIN");
  // Checked before a frame runs: the overlay goes down with GAME_MAIN, and the menu opens it anew
  // once it is up itself.
  EXPECT_FALSE(Up());  // hidden with the battle
  ASSERT_TRUE(game.RunUntil([&] { return menus->Count("GUIDANCE_VIEW_INIT") > 0; }));
  EXPECT_TRUE(Up());
  EXPECT_TRUE(Shown(c.obj_stage_start));
  Press(c.btn_start);
  // The same press moves None to One, but it must not set a later step back.
  EXPECT_EQ(Guide().GetCurGuidance(), Guidance::Two);  // Two stays Two
}

TEST_F(TutorialFlow, TheShootingTipBlinksThreeTimesAndAnEnemysDeathHidesItAtOnce) {
  GuidanceViewComponent& c = Overlay();
  // The stage notification shows the shooting tip for step One, so the step is set before it is
  // sent.
  Guide().SetGuidance(Guidance::One);
  Send("GUIDANCE_VIEW_STAGE");
  ASSERT_TRUE(Shown(c.obj_stage_shoot));
  EXPECT_EQ(c.txt_pressShoot->text(), LanguageConfig::Guidance_pressAndShoot);
  EXPECT_FLOAT_EQ(c.txt_pressShoot->color().a, 0);
  game.Run(1.2f);
  EXPECT_FLOAT_EQ(c.txt_pressShoot->color().a, 1);
  // 3.6 s after the start one blink is complete and counted.
  game.Run(2.4f);  // the first cycle and its pause
  EXPECT_EQ(BlinkCount(), 1);
  // After 9.6 s the third blink is done and the tip is left transparent.
  game.Run(6);
  EXPECT_EQ(BlinkCount(), 3);
  EXPECT_FLOAT_EQ(c.txt_pressShoot->color().a, 0);
  Send("GUIDANCE_VIEW_STAGE");  // starts again from transparent
  EXPECT_EQ(BlinkCount(), 0);
  // One second in, the tip is still in its first blink, so the zero alphas below show that the
  // death cuts the fade short.
  game.Run(1);
  Send("GUIDANCE_VIEW_ENEMYDEATH");
  EXPECT_FALSE(Shown(c.obj_stage_shoot));
  EXPECT_FLOAT_EQ(c.txt_pressShoot->color().a, 0);
  EXPECT_FLOAT_EQ(c.img_dragShootBg->color().a, 0);
}

// Step Three: the first upgrade on the main menu.
class UpgradeTutorialFlow : public TutorialFlow {
 protected:
  // Step, level and gold are stored before StartUp, so the menu opens straight at the upgrade
  // step.
  void BeforeStartUp() override {
    engine::KeyValueStore::Default().SetInt(GuidanceManager::kGuidanceKey, static_cast<int>(Guidance::Three));
    GamePrefsHelper::Instance().SetLevelID(2);
    GamePrefsHelper::Instance().SetGold(gold);
  }
  // Read in BeforeStartUp, so a subclass has to set it before calling the base version.
  double gold = 0;
};

TEST_F(UpgradeTutorialFlow, AnUpgradeThatIsNotPaidLeavesTheSpotlightOnTheButton) {
  GuidanceViewComponent& c = Overlay();
  ASSERT_TRUE(Shown(c.obj_upGrade));
  auto* item = ScreenFixture::ViewOf<MainView>()->component->attributeItems[0].get();
  // The overlay's button must lie over the menu's own upgrade button, the one of the first
  // attribute item.
  EXPECT_NEAR(engine::Vector3::Distance(At(*c.btn_upGrade), At(*item->btn_lvUp)), 0, 1e-3f);
  int level = PlayerManager::Instance().GetCurFireLv();
  // The fixture stored 0 gold, so the upgrade cannot be paid and the step must stay Three.
  Press(c.btn_upGrade);
  EXPECT_EQ(PlayerManager::Instance().GetCurFireLv(), level);
  EXPECT_TRUE(Up());
  EXPECT_EQ(Guide().GetCurGuidance(), Guidance::Three);
}

class PaidUpgradeTutorialFlow : public UpgradeTutorialFlow {
 protected:
  void BeforeStartUp() override {
    gold = 100000;
    UpgradeTutorialFlow::BeforeStartUp();
  }
};

TEST_F(PaidUpgradeTutorialFlow, APaidUpgradeHidesTheOverlayAndTheNextBattleFliesTheSecondGunIn) {
  GuidanceViewComponent& c = Overlay();
  int level = PlayerManager::Instance().GetCurFireLv();
  Press(c.btn_upGrade);
  EXPECT_EQ(PlayerManager::Instance().GetCurFireLv(), level + 1);
  EXPECT_FALSE(Up());
  // Paying moves the step on to Four, which the battle below depends on.
  ASSERT_EQ(Guide().GetCurGuidance(), Guidance::Four);

  EnterBattle();
  auto unlock = Probe({"BATTLE_VIEW_GUIDANCEUNLOCK"});
  Open<GuidanceView>("GUIDANCE_VIEW_INIT", [] { GuidanceManager::Instance().TriggerGuidanceBattleUI(); });
  EXPECT_TRUE(Shown(c.obj_changeGun));
  // The button stays hidden until the gun's icon has landed.
  EXPECT_FALSE(Shown(c.obj_changeGunBtn));
  TimerBattleManager::Instance().PauseAllTimer();  // a paused battle holds the icon
  // Longer than the 2.1 s that suffice below, so the icon would have arrived by now if the pause
  // did not hold it.
  game.Run(3);
  EXPECT_EQ(unlock->Count("BATTLE_VIEW_GUIDANCEUNLOCK"), 0);
  TimerBattleManager::Instance().ResumeAllTimer();
  game.Run(2.1f);
  ASSERT_EQ(unlock->Count("BATTLE_VIEW_GUIDANCEUNLOCK"), 1);
  EXPECT_TRUE(Shown(c.obj_changeGunBtn));
  EXPECT_FALSE(Shown(c.tran_changeGunIcon));
  engine::Vector3 button = At(*ScreenFixture::ViewOf<BattleView>()->component->btn_second);
  // The overlay's button has to cover the HUD's second-gun button, since that is where the player
  // is led.
  EXPECT_NEAR(engine::Vector3::Distance(At(*c.btn_changeGun), button), 0, 1e-3f);
  EXPECT_FALSE(Shown(c.eventHandler));
}

TEST_F(TutorialFlow, WithoutLevelOnesMarkerOnTheMapTheOverlayStepsAside) {
  Overlay();
  // Overlay has already waited for the menu, so the marker can be removed from a map that is in
  // use.
  ScreenFixture::ViewOf<MainView>()->component->mainNode->GuidueStartTran = nullptr;
  // Opening the overlay again for step None now finds no marker, so it hides itself and logs the
  // reason instead of staying up without a target.
  Send("GUIDANCE_VIEW_INIT", Guidance::None);
  EXPECT_FALSE(Up());
  EXPECT_TRUE(game.log.Contains("GuidanceView: level 1's start marker is not on the level map"));
}

}  // namespace
