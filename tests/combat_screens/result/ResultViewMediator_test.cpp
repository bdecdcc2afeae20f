/*
 * Plays short battles to their end and checks what the result screen shows, pays out and sends
 * next. Each test calls Battle to fix the level, the enemies and the kills, then Win or Lose to
 * end the fight by message, then presses buttons and lets game time run. Battle has to come first,
 * because it enters the battle and creates the probe that later counts messages such as GAME_MAIN.
 * Gold is checked in GameGlobalData and diamonds in the StorageDiamondManager singleton, whose
 * curRandom holds the draw that a win makes and a button press moves.
 */
#include "combat_screens/result/ResultViewMediator.h"

#include <gtest/gtest.h>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/result/ResultView.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelManager.h"
#include "meta/menu/MainView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// A battle of `enemies` planned enemies on a level worth `levelGold`, ended by the flow.
class ResultFlow : public screens::testing::ScreenFlow {
 protected:
  // Kill counts are written straight into EnemyManager, so no shot has to be simulated. The tests
  // all plan 12 enemies for 120 gold, which makes one kill worth 120 / 12 = 10, and a head shot
  // earns another 10.
  void Battle(int enemies, int levelGold, int kills, int headKills) {
    EnterBattle();
    LevelManager::Instance().curSelectLv = level;
    // Levels count from 1 and table rows from 0, so level 5 pays from row 4. A level of 0 would
    // wrap to a huge index.
    GameJson::LvRewardConfigJson[static_cast<std::size_t>(level - 1)].FirstWinGold = levelGold;
    LevelEnemyConfigManager::Instance().enemyList.assign(static_cast<std::size_t>(enemies), LevelEnemyInfo(1, 1, 1, 1, 1));
    EnemyManager::Instance().curKillCount = kills;
    EnemyManager::Instance().headKillCount = headKills;
    // Created last, so messages sent while the battle was being entered are not counted. A
    // MAIN_VIEW_INIT seen here is the return to the menu.
    probe = Probe({"GAME_MAIN", "GAME_REFRASH", "MAIN_VIEW_INIT", "PIGGYBANK_VIEW_INIT"});
  }
  // The screen is not opened directly: GAME_SUCCESS goes out and the game itself has to answer
  // with RESULT_VIEW_INIT. The returned component is still read after the screen has closed.
  ResultViewComponent& Win() {
    return *Open<ResultView>("RESULT_VIEW_INIT", [] { Send("GAME_SUCCESS"); })->component;
  }
  ResultViewComponent& Lose() {
    return *Open<ResultView>("RESULT_VIEW_INIT", [] { Send("GAME_RESULT", "fail"); })->component;
  }
  bool Up() const { return ScreenFixture::ViewOf<ResultView>()->IsShow; }
  // Opens a second store on the default store's path, so the value comes from the file and not
  // from the live store's memory. A missing key gives -1, which cannot be mistaken for a stored 0.
  static double StoredGold() {
    std::string text = engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetString("GameGold", "");
    return text.empty() ? -1 : std::stod(text);
  }
  template <class T>
  static bool Shown(const engine::Ref<T>& w) {
    // A GameObject answers for itself, while a component has to be asked through its object. The
    // branch is chosen at compile time because neither call would fit both kinds. A hidden parent
    // also makes the result false.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return w->activeInHierarchy();
    } else {
      return w->gameObject()->activeInHierarchy();
    }
  }
  StorageDiamondManager& Piggy() { return StorageDiamondManager::Instance(); }

  // Set this before Battle, which uses it both as the selected level and to find the reward row.
  int level = 1;
  std::shared_ptr<screens::testing::ProbeMediator> probe;
};

// The 120 gold of the level and 3 head shots at 10 each make 150. Gold and bank are read before
// Win, so the later checks measure only what this result added.
TEST_F(ResultFlow, AWinShowsTheLevelsGoldDropsTheDiamondsIntoThePiggyBankAndCreditsTheGoldOnLeaving) {
  Battle(12, 120, 12, 3);
  double gold = GameGlobalData::gold;
  int bank = Piggy().TotalDiamond;
  ResultViewComponent& c = Win();
  EXPECT_TRUE(Shown(c.obj_passIcon));
  EXPECT_TRUE(Shown(c.obj_passObj));
  EXPECT_FALSE(Shown(c.obj_failObj));
  EXPECT_EQ(c.txt_totalKillReward->text(), "120");
  EXPECT_EQ(c.txt_headKillReward->text(), "30");
  EXPECT_EQ(c.txt_allReward->text(), "150");
  EXPECT_EQ(c.txt_noTanks->text(), LanguageConfig::Result_noTanks);
  // The draw is random, so the test asks only for a minimum here and compares everything after it
  // with this copy.
  int drawn = Piggy().curRandom;
  ASSERT_GE(drawn, 5);
  EXPECT_EQ(c.txt_adsDiamondCount->text(), std::to_string(drawn));
  game.Run(0.5f);
  EXPECT_TRUE(game.native.nativeAdVisible());

  Press(c.btn_noTanks);
  EXPECT_TRUE(Shown(c.obj_maskPanel));
  Press(c.btn_ads);  // the mask takes it
  EXPECT_EQ(game.native.CallCount("showRewardedVideo"), 0);
  // The diamonds take time to fall and the screen stays up until the drop is over, so closing has
  // to be waited for.
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_EQ(Piggy().TotalDiamond, bank + drawn);
  EXPECT_EQ(c.txt_showDiamondCount->text(), std::to_string(bank + drawn));
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 150);
  EXPECT_DOUBLE_EQ(StoredGold(), gold + 150);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") > 0; }));
  game.Run(0.5f);
  EXPECT_FALSE(game.native.nativeAdVisible());
}

// A quit while the diamonds fall loses none of them: the bank holds the whole draw, stored, before the
// first lands, and the count climbs with the landings up to the bank's maximum.
TEST_F(ResultFlow, TheDropStoresTheWholeDrawAtOnceAndTheCountClimbsToTheCap) {
  Battle(12, 120, 12, 3);
  // With room for two and a draw of seven, two diamonds fit and the other five are lost.
  Piggy().TotalDiamond = StorageDiamondManager::MaxBuy - 2;
  ResultViewComponent& c = Win();
  // Replaced after Win, because the win makes its own draw.
  Piggy().curRandom = 7;
  Press(c.btn_noTanks);
  EXPECT_EQ(Piggy().TotalDiamond, StorageDiamondManager::MaxBuy);
  EXPECT_EQ(engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetInt("TotalStorageDiamond", -1),
            StorageDiamondManager::MaxBuy);
  // The label runs behind the bank on purpose: it still shows the count from before the drop while
  // the bank is already at its maximum.
  EXPECT_EQ(c.txt_showDiamondCount->text(), std::to_string(StorageDiamondManager::MaxBuy - 2));
  // Stops at the first change of the label, so the next check sees exactly one landing: from
  // MaxBuy - 2 to MaxBuy - 1.
  ASSERT_TRUE(game.RunUntil([&] { return c.txt_showDiamondCount->text() != std::to_string(StorageDiamondManager::MaxBuy - 2); }));
  EXPECT_EQ(c.txt_showDiamondCount->text(), std::to_string(StorageDiamondManager::MaxBuy - 1));
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_EQ(c.txt_showDiamondCount->text(), std::to_string(StorageDiamondManager::MaxBuy));
  EXPECT_EQ(Piggy().TotalDiamond, StorageDiamondManager::MaxBuy);
}

TEST_F(ResultFlow, AFullPiggyBankClosesAtOnceAndKeepsNothingOfTheDraw) {
  Battle(12, 120, 12, 0);
  Piggy().TotalDiamond = StorageDiamondManager::MaxBuy;
  ResultViewComponent& c = Win();
  Press(c.btn_noTanks);
  // No time is run between the press and this check: with no room in the bank there is no fall to
  // wait for.
  EXPECT_FALSE(Up());
  EXPECT_EQ(Piggy().TotalDiamond, StorageDiamondManager::MaxBuy);
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
}

// With no diamond in the air no landing can end the drop, so it has to end by itself. Otherwise
// the mask would stay up and keep taking the presses.
TEST_F(ResultFlow, WithNothingDrawnTheDropFinishesAtOnce) {
  Battle(12, 120, 12, 0);
  ResultViewComponent& c = Win();
  Piggy().curRandom = 0;
  Press(c.btn_noTanks);
  EXPECT_FALSE(Up());
  EXPECT_FALSE(Shown(c.obj_maskPanel));
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
}

TEST_F(ResultFlow, TheDiamondVideoCreditsTheGoldAndTheDrawnDiamondsAndLeavesThePiggyBankAlone) {
  Battle(12, 120, 12, 3);
  double gold = GameGlobalData::gold;
  int diamonds = GameGlobalData::diamond;
  int bank = Piggy().TotalDiamond;
  ResultViewComponent& c = Win();
  int drawn = Piggy().curRandom;
  game.Run(0.5f);
  Press(c.btn_ads);
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 150);
  // The video pays the draw into the player's own diamonds, not into the bank. The draw is then 0,
  // so it cannot be paid a second time.
  EXPECT_EQ(GameGlobalData::diamond, diamonds + drawn);
  EXPECT_EQ(Piggy().curRandom, 0);
  EXPECT_EQ(Piggy().TotalDiamond, bank);
}

// The tutorial still to finish: the piggy button works.
class TutorialResultFlow : public ResultFlow {
 protected:
  // GoogleTest runs the constructor before SetUp, so the flag is in place for any start-up done
  // there.
  TutorialResultFlow() { withTutorial = true; }
};

TEST_F(TutorialResultFlow, ThePiggyButtonDropsThenOpensThePiggyBankOnlyAfterAWonTutorialBattle) {
  Battle(12, 120, 12, 0);
  ResultViewComponent& c = Lose();
  Piggy().curRandom = 7;  // a draw left from an earlier win
  int bank = Piggy().TotalDiamond;
  Press(c.btn_piggy);
  // Nothing signals that a button did nothing, so two seconds are given for a wrong drop to show
  // itself.
  game.Run(2);
  EXPECT_EQ(Piggy().TotalDiamond, bank);
  EXPECT_TRUE(Up());
  Press(c.btn_back);

  Battle(12, 120, 12, 0);
  Win();
  int drawn = Piggy().curRandom;
  // The component still comes from the lost battle; the press works because the second result
  // shows the same one again.
  Press(c.btn_piggy);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("PIGGYBANK_VIEW_INIT") > 0; }));
  // The bank was read before the loss, so this also proves that the leftover draw of 7 never
  // reached it.
  EXPECT_EQ(Piggy().TotalDiamond, bank + drawn);
  EXPECT_FALSE(Up());
}

TEST_F(ResultFlow, ThePiggyButtonDoesNothingOnceTheTutorialIsDone) {
  Battle(12, 120, 12, 0);
  ResultViewComponent& c = Win();
  int bank = Piggy().TotalDiamond;
  Press(c.btn_piggy);
  game.Run(2);
  EXPECT_EQ(Piggy().TotalDiamond, bank);
  EXPECT_TRUE(Up());
}

TEST_F(ResultFlow, ALossCountsTheKillsAndWithoutATrialGunOnlyTheBackButtonLeads) {
  // Five kills give 50 and two head shots 20. The level's full 120 is not paid on a loss.
  Battle(12, 120, 5, 2);
  double gold = GameGlobalData::gold;
  ResultViewComponent& c = Lose();
  EXPECT_TRUE(Shown(c.obj_failIcon));
  EXPECT_FALSE(Shown(c.obj_passObj));
  EXPECT_EQ(c.txt_totalKillReward->text(), "50");
  EXPECT_EQ(c.txt_headKillReward->text(), "20");
  EXPECT_EQ(c.txt_allReward->text(), "70");
  EXPECT_FALSE(Shown(c.obj_failObj));  // level 1 offers no gun
  EXPECT_FALSE(Shown(c.btn_noTanks));
  ASSERT_TRUE(Shown(c.btn_back));
  Press(c.btn_back);
  EXPECT_FALSE(Up());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 70);
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
}

// Far enough into the game for trial guns.
class TrialResultFlow : public ResultFlow {
 protected:
  // Stores the progress before the game starts and reads it. The tests still set `level`
  // themselves, because Battle works from that field.
  void BeforeStartUp() override { GamePrefsHelper::Instance().SetLevelID(5); }
};

TEST_F(TrialResultFlow, TheTrialGunForAVideoCreditsTheGoldAndRestartsTheLevelWithIt) {
  level = 5;
  Battle(12, 120, 6, 0);
  double gold = GameGlobalData::gold;
  ResultViewComponent& c = Lose();
  ASSERT_TRUE(Shown(c.obj_failObj));
  EXPECT_FALSE(c.txt_gunName->text().empty());
  EXPECT_EQ(c.txt_noTanks->text(), LanguageConfig::Result_Retry);
  // The bar fills over time, so it is checked only after it has had time to move.
  game.Run(0.6f);
  EXPECT_GT(c.img_damageSlider->fillAmount(), 0);
  Press(c.btn_adsGun);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("GAME_REFRASH") > 0; }));
  // The restart must not pass through the menu, which GAME_MAIN would open.
  EXPECT_EQ(probe->Count("GAME_MAIN"), 0);
  EXPECT_FALSE(Up());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 60);
  EXPECT_TRUE(PlayerManager::Instance().playerData.GetIsTryUse());
}

TEST_F(TrialResultFlow, DecliningTheTrialGunReturnsToTheMenuWithTheGold) {
  level = 5;
  Battle(12, 120, 6, 0);
  double gold = GameGlobalData::gold;
  ResultViewComponent& c = Lose();
  ASSERT_TRUE(Shown(c.btn_noTanks));
  Press(c.btn_noTanks);
  // A loss drops no diamonds, so the same button closes the screen at once here.
  EXPECT_FALSE(Up());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 60);
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
  EXPECT_FALSE(PlayerManager::Instance().playerData.GetIsTryUse());
}

}  // namespace
