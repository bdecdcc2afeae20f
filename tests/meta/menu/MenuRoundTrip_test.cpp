// The player's road from the main menu into a battle and back, through taps at screen positions: a level
// tapped on the map pays its energy and starts a battle on the shipped level, the battle is fought through
// the aiming pad, the result screen is left, and the menu shows what the battle changed.

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/result/ResultViewMediator.h"
#include "combat_screens/tryuse/TryUseView.h"
#include "core/framework/EconomyUtils.h"
#include "core/ui/Widgets.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelManager.h"
#include "meta/menu/MainView.h"
#include "meta/signin/SignInView.h"
#include "meta/wallet/StrengthManager.h"
#include "support/ShippedBattleFixture.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

class MenuRoundTrip : public battle::testing::ShippedLevel {
 protected:
  static constexpr int kNewest = 3;

  int UnlockedLevel() const override { return kNewest; }

  void SetUp() override {
    ShippedLevel::SetUp();
    menuProbe = Probe({"GAME_START", "GAME_MAIN", "MAIN_VIEW_INIT", "RESULT_VIEW_INIT", "SIGN_IN_VIEW_INIT"});
    game.Run(0.5f);  // the map and the feature buttons settle
  }

  // Taps `level` on the map; a trial gun offered before it is taken when free, else declined: either starts
  // the level.
  bool EnterFromTheMap(int level) {
    LevelStateItem* button = MenuFlow::LevelButton(level);
    if (!button) return false;
    return EnterBattle([&] {
      MenuFlow::Tap(*button->EnterBtn);
      energyAfterTap = StrengthManager::Instance().GetCurStrenght();
      game.RunUntil([&] { return menuProbe->Count("GAME_START") > 0 || Shown<TryUseView>(); });
      if (!Shown<TryUseView>()) return;
      game.Run(2);  // the screen scales in and its buttons appear
      TryUseViewComponent& offer = *ScreenFixture::ViewOf<TryUseView>()->component;
      MenuFlow::Tap(offer.btn_free->gameObject()->activeInHierarchy() ? *offer.btn_free : *offer.btn_close);
    });
  }

  // Leaves the result screen by its button for the outcome, as a player does, and waits for the menu.
  bool LeaveTheResult() {
    if (!game.RunUntil([&] { return menuProbe->Count("RESULT_VIEW_INIT") > 0; }, 20 * 60)) return false;
    game.Run(0.5f);
    ResultViewComponent& result = *ScreenFixture::ViewOf<ResultView>()->component;
    earned =
        dynamic_cast<ResultViewMediator&>(*ApplicationFacade::Instance().RetrieveMediator(ResultViewMediator::NAME))
            .allReward;
    goldBefore = GameGlobalData::gold;
    MenuFlow::Tap(result.obj_back->activeInHierarchy() ? *result.btn_back : *result.btn_noTanks);
    return game.RunUntil([&] { return menuProbe->Count("GAME_MAIN") > 0 && Shown<MainView>(); }, 20 * 60);
  }

  template <class View>
  static bool Shown() {
    View* view = ScreenFixture::ViewOf<View>();
    return view && view->IsShow;
  }
  // What the store on disk holds, as the next launch reads it.
  static engine::KeyValueStore Stored() { return engine::KeyValueStore(engine::KeyValueStore::Default().Path()); }

  std::shared_ptr<screens::testing::ProbeMediator> menuProbe;
  int energyAfterTap = -1;
  double earned = 0;
  double goldBefore = 0;
};

TEST_F(MenuRoundTrip, AWonNewestLevelCreditsItsGoldOpensTheNextLevelAndShowsTheDuePopUpOnce) {
  ASSERT_TRUE(Shown<MainView>());
  ASSERT_TRUE(EnterFromTheMap(kNewest));
  EXPECT_EQ(energyAfterTap, 28);
  EXPECT_EQ(LevelManager::Instance().curSelectLv, kNewest);
  EXPECT_TRUE(LevelManager::Instance().isChallengeNewLv);
  EXPECT_FALSE(Shown<MainView>());  // the battle has the screen

  SkillManager::Instance().IsInviable = true;  // the enemies' shots do not decide this battle
  Fight(300);
  ASSERT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(LeaveTheResult());
  EXPECT_GT(earned, 0);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, goldBefore + earned);

  game.Run(3);  // the coins land on the menu's counter
  MainViewComponent& menu = MenuFlow::menu();
  EXPECT_EQ(menu.txt_coin->text(), EconomyUtils::BigNumberToString(GameGlobalData::gold));
  EXPECT_EQ(menu.txt_physical->text(), "28/30");
  EXPECT_FALSE(IsShown(menu.obj_mask));
  EXPECT_EQ(LevelManager::Instance().LV, kNewest + 1);
  LevelStateItem* next = MenuFlow::LevelButton(kNewest + 1);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->isLockLevel);
  EXPECT_TRUE(IsShown(next->FlagLevelObj));
  EXPECT_TRUE(IsShown(MenuFlow::LevelButton(kNewest)->FinishlevelObj));
  const engine::KeyValueStore stored = Stored();
  EXPECT_DOUBLE_EQ(std::stod(stored.GetString("GameGold", "-1")), GameGlobalData::gold);
  EXPECT_EQ(stored.GetInt("GameLevelID", 0), kNewest + 1);

  // Not signed in today: the reminder the battle queued opens over the menu, and only once.
  EXPECT_EQ(menuProbe->Count("SIGN_IN_VIEW_INIT"), 1);
  EXPECT_TRUE(Shown<SignInView>());
  UIViewManager::Instance().HideView<SignInView>();
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT");
  game.Run(1);
  EXPECT_EQ(menuProbe->Count("SIGN_IN_VIEW_INIT"), 1);
}

TEST_F(MenuRoundTrip, ALostBattleReturnsToTheMenuWithTheEnergySpentAndTheLevelStillToWin) {
  GuidanceManager::Instance().isFirstContinue = true;  // the free continue was had long ago
  ASSERT_TRUE(EnterFromTheMap(kNewest));
  Fight(60, true);  // the first shot sets the enemies on
  player.playerData.curHp = 5;
  AimAtTheSky();
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_FAIL") > 0; }, 240 * 60));
  engine::Input::SimulatePointerUp(finger);
  // With enough enemies down a paid continue is offered first: the player gives up once the button is live.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") > 0 || Shown<ContinueView>(); }, 10 * 60));
  if (Shown<ContinueView>()) {
    const engine::Button& giveUp = *ScreenFixture::ViewOf<ContinueView>()->component->btn_giveUp;
    ASSERT_TRUE(game.RunUntil([&] { return giveUp.gameObject()->activeInHierarchy() && giveUp.interactable(); }));
    MenuFlow::Tap(giveUp);
  }
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_RESULT") > 0; }, 30 * 60));
  EXPECT_EQ(probe->last.at("GAME_RESULT")->Body().AsString(), "fail");
  ASSERT_TRUE(LeaveTheResult());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, goldBefore + earned);

  game.Run(3);
  EXPECT_EQ(LevelManager::Instance().LV, kNewest);
  EXPECT_EQ(LevelManager::Instance().failTimes, 1);
  EXPECT_EQ(MenuFlow::menu().txt_physical->text(), "28/30");
  EXPECT_EQ(MenuFlow::menu().txt_coin->text(), EconomyUtils::BigNumberToString(GameGlobalData::gold));
  LevelStateItem* level = MenuFlow::LevelButton(kNewest);
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(IsShown(level->FlagLevelObj));
  EXPECT_TRUE(MenuFlow::LevelButton(kNewest + 1)->isLockLevel);
  EXPECT_DOUBLE_EQ(std::stod(Stored().GetString("GameGold", "-1")), GameGlobalData::gold);
  EXPECT_EQ(menuProbe->Count("SIGN_IN_VIEW_INIT"), 1);
}

}  // namespace
