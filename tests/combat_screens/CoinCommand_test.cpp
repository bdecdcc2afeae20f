/*
 * Sends reward notifications into a started game and checks two moments apart: the balance, which
 * is credited at once, and the shown figure, which catches up as the flying icons land. A plain
 * parameterised suite covers the icon count, and CurrencyRewards covers the rest on the running
 * menu or HUD. Its tests register a probe before they send a reward, then compare the managers'
 * balances with what RewardLedger says is shown. The result screen's diamonds are the exception,
 * since they credit nothing.
 */
#include "combat_screens/CoinCommand.h"

#include <gtest/gtest.h>

#include "combat_screens/hud/BattleView.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "engine/io/KeyValueStore.h"
#include "meta/menu/MainView.h"
#include "meta/wallet/CostManager.h"
#include "meta/wallet/StrengthManager.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using engine::Value;
using engine::Vector3;
using screens::testing::ScreenFixture;

struct CountCase {
  double amount;
  int items;
};

class RewardItemCounts : public ::testing::TestWithParam<CountCase> {};

// The amount is cut to whole units and held between 0 and 25, so 7.9 gives 7, 25.5 gives 25 and -3
// gives 0.
TEST_P(RewardItemCounts, AtMostTwentyFiveWholeUnits) {
  EXPECT_EQ(CoinCommand::ItemCount(GetParam().amount), GetParam().items);
}

// 1e300 does not fit an int, so the cap has to be applied before the conversion.
INSTANTIATE_TEST_SUITE_P(Amounts, RewardItemCounts,
                         ::testing::Values(CountCase{30, 25}, CountCase{25.5, 25}, CountCase{25, 25},
                                           CountCase{7.9, 7}, CountCase{1, 1}, CountCase{0.6, 0}, CountCase{0, 0},
                                           CountCase{-3, 0}, CountCase{1e300, 25}));

class CurrencyRewards : public screens::testing::ScreenFlow {
 protected:
  // The body is read by position: amount, world point the icons start from, then a tag.
  void Grant(const std::string& name, Value amount, const std::string& tag = "test") {
    SendBodys(name, std::vector<Value>{amount, Value(Centre()), tag});
  }
  // The world point of the screen's centre, where a reward's screen would be.
  static glm::vec3 Centre() { return UIViewManager::Instance().mainCanvas()->transform()->position(); }
  // The value stored on disk, as a new launch would read it.
  static int StoredDiamonds() {
    // Opens a second store on the same path, so a value that was only set in memory and not yet
    // written would not show up. -1 means the key was never stored.
    return engine::KeyValueStore(engine::KeyValueStore::Default().Path()).GetInt("GameDiamond", -1);
  }
  MainViewComponent& Menu() { return *ScreenFixture::ViewOf<MainView>()->component; }
  static int CoinSoundsPlaying() {
    int playing = 0;
    // Any sound may be using a source, so the clip's name picks out the coin sound; a source
    // without a clip is passed over before its name is read.
    for (engine::AudioSource* s : AudioManager::Instance().audioSourceList()) {
      if (s->isPlaying() && s->clip && s->clip->name() == "ui_getcoins") ++playing;
    }
    return playing;
  }
};

TEST_F(CurrencyRewards, DiamondsAreCreditedAndStoredAtOnceAndTheCounterCatchesUpAsTheyLand) {
  int before = GameGlobalData::diamond;
  auto probe = Probe({"MAIN_VIEW_ANIM"});
  Grant("DIAMOND_UPDATE_ANIM", 30);
  EXPECT_EQ(GameGlobalData::diamond, before + 30);
  EXPECT_EQ(StoredDiamonds(), before + 30);  // a quit now loses nothing
  // No frame has run since the grant, so no icon has landed and the counter still shows the old
  // total.
  EXPECT_EQ(Menu().txt_diamond->text(), std::to_string(before));
  game.Run(1.0f);
  // Thirty diamonds fly as 25 icons because of the cap, and one MAIN_VIEW_ANIM is counted for each
  // icon.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("MAIN_VIEW_ANIM") == 25; }));
  EXPECT_EQ(probe->last["MAIN_VIEW_ANIM"]->Body().AsInt(), 2);
  EXPECT_EQ(Menu().txt_diamond->text(), std::to_string(before + 30));
  EXPECT_EQ(RewardLedger::Instance().InFlight(RewardCurrency::Diamond), 0);
  EXPECT_EQ(GameGlobalData::diamond, before + 30);
}

TEST_F(CurrencyRewards, GoldFliesWholeUnitsAndAFractionIsStillCredited) {
  double before = GameGlobalData::gold;
  auto probe = Probe({"MAIN_VIEW_ANIM"});
  Grant("GOLD_UPDATE_ANIM", 7.9);
  Grant("GOLD_UPDATE_ANIM", 0.6);  // no icon flies for it
  // 7.9 and 0.6 are credited in full, 8.5 together, although they send only 7 + 0 icons.
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, before + 8.5);
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("MAIN_VIEW_ANIM") == 7; }));
  // RunUntil stops at the seventh landing, so the extra second is there to catch an eighth that
  // should not come.
  game.Run(1.0f);
  EXPECT_EQ(probe->Count("MAIN_VIEW_ANIM"), 7);
  // The fractions reach the shown total as well, so it does not stay at 7 once the icons are down.
  EXPECT_DOUBLE_EQ(RewardLedger::Instance().ShownGold(), before + 8.5);
}

TEST_F(CurrencyRewards, EnergyIsCreditedAndFliesWithoutASoundWhileGoldPlaysOneSound) {
  int before = StrengthManager::Instance().GetCurStrenght();
  Grant("CONVERTSTRENGH_UPDATE_ANIM", 5);
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), before + 5);
  // The credit is already in StrengthManager, while the shown energy waits for the icons.
  EXPECT_EQ(RewardLedger::Instance().ShownStrength(), before);
  game.Run(0.6f);
  EXPECT_EQ(CoinSoundsPlaying(), 0);
  Grant("GOLD_UPDATE_ANIM", 30.0);
  game.Run(0.6f);
  // Thirty gold sends 25 icons, yet a single source plays the sound.
  EXPECT_EQ(CoinSoundsPlaying(), 1);
  game.Run(5);
  EXPECT_EQ(RewardLedger::Instance().ShownStrength(), before + 5);
}

TEST_F(CurrencyRewards, TheResultScreensDiamondsRunTheirCallbackPerIconAndCreditNothing) {
  int before = GameGlobalData::diamond;
  int landed = 0;
  // This body has its own order: the number of icons, their start, their target and the callback
  // run at each landing.
  SendBodys("DIAMOND_RESULT_ANIM", std::vector<Value>{7, Value(Centre()), Value(Centre() + glm::vec3(2, 3, 0)),
                                                 Value::Callback(std::function<void()>([&] { ++landed; }))});
  ASSERT_TRUE(game.RunUntil([&] { return landed == 7; }));
  game.Run(1.0f);
  EXPECT_EQ(landed, 7);
  EXPECT_EQ(GameGlobalData::diamond, before);
}

TEST_F(CurrencyRewards, AKilledEnemysGoldIsTheBattlesAtOnceAndItsFourCoinsUpdateTheHud) {
  BattleView* hud = EnterBattle();
  ASSERT_NE(hud, nullptr);
  // battleGold belongs to a singleton, so it is zeroed to let the checks below use plain totals.
  CostManager::Instance().battleGold = 0;
  auto probe = Probe({"BATTLE_VIEW_COIN"});
  // Here the position comes first and the amount second, the reverse of the menu's rewards.
  SendBodys("BATLLEGOLD_UPDATE_ANIM", std::vector<Value>{Value(glm::vec3(0, 0, 10)), 30.0});
  EXPECT_DOUBLE_EQ(CostManager::Instance().battleGold, 30);
  EXPECT_EQ(RewardLedger::Instance().ShownBattleGold(), 0);
  // The 30 gold arrives in four coins, not in the 25 icons that the menu's rule would give.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("BATTLE_VIEW_COIN") == 4; }));
  EXPECT_DOUBLE_EQ(RewardLedger::Instance().ShownBattleGold(), 30);
}

TEST_F(CurrencyRewards, ABodyOfAnotherFormOrANegativeAmountIsLoggedAndCreditsNothing) {
  double gold = GameGlobalData::gold;
  // Three bodies have the wrong form: text for the amount, a bare number instead of a list, and
  // none at all. The -50 is well formed, so it gets as far as the ledger and is refused there,
  // which is why two different log lines are expected.
  SendBodys("GOLD_UPDATE_ANIM", std::vector<Value>{"lots", Value(Centre()), "x"});
  Send("GOLD_UPDATE_ANIM", Value(5.0));
  Grant("GOLD_UPDATE_ANIM", -50.0);
  Send("COLLECTCOIN_UPDATE_ANIM");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold);
  EXPECT_TRUE(game.log.Contains("CoinCommand: GOLD_UPDATE_ANIM with a body of another form is ignored"));
  EXPECT_TRUE(game.log.Contains("RewardLedger: a reward of -50 gold is refused"));
}

}  // namespace
