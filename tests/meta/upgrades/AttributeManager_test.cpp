/*
 * Covers the arithmetic of the attack and health upgrades: what a level costs, how many are
 * affordable, and when a bonus double-up is rolled. Prices come from a 30-row table built by the
 * fixture, gold from the global wallet and levels from the shared player data. The chance of a
 * double-up grows with a loss counter, which is loaded by Init and written by SaveDB. Tests set
 * the counter, wallet and levels directly, because all of them outlive a single test.
 */
#include "meta/upgrades/AttributeManager.h"

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GamePrefsHelper.h"
#include "engine/core/Random.h"
#include "tests/meta/FeatureFixture.h"

namespace {

class Upgrades : public FeatureFixture {
 protected:
  Upgrades() {
    for (int level = 1; level <= 30; ++level) {
      PlayerLevelConfigStruct row;
      // A row holds the price of reaching its level, so going from 1 to 2 costs 200 for attack and
      // 20 for health.
      row.ID = row.Level = level;
      row.AttackCost = 100 * level;
      row.HealthCost = 10 * level;
      GameJson::PlayerLevelConfigJson.push_back(row);
    }
    attributes.Init();
    // Init takes the counter from the store, and setting it afterwards gives the tests a known
    // start.
    attributes.rateTimes = 0;
  }

  AttributeManager& attributes = AttributeManager::Instance();
};

TEST_F(Upgrades, AffordableLevelsStopAtTheFirstThatLeavesNoGold) {
  using enum PlayerAttribute;
  // Some gold must remain after each counted level. With 701, paying 200 and then 300 leaves 201,
  // which does not cover the 400 of level 4, so the count is 2.
  struct Case {
    double gold;
    int level;
    PlayerAttribute type;
    int count;
  } cases[] = {
      {200, 1, AttackAttribute, 0},   // exactly the next cost leaves nothing
      {201, 1, AttackAttribute, 1},   //
      {701, 1, AttackAttribute, 2},   // 200 + 300, then 400 is too much
      {1e9, 28, AttackAttribute, 2},  // up to the maximum level
      {1e9, 30, HpAttribute, 0},      // at the maximum
      {31, 1, HpAttribute, 1},        // 20, then 30 leaves nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttributeManager::CountAffordableLevels(c.gold, c.level, c.type), c.count) << c.gold << " at " << c.level;
  }
}

TEST_F(Upgrades, TheDoubleUpChanceGrowsTwentyPercentPerCountedLoss) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    int draw = engine::Random::Range(0, 100);
    // Seeding again with the same value makes the roll consume the very number just drawn. This
    // holds as long as the roll starts with a single draw from the same range.
    engine::Random::InitState(seed);
    attributes.rateTimes = 2;
    bool up = attributes.RollDoubleUp(5, 30);
    // Two counted losses add 2 x 20 to a base of 15, so draws 0 to 54 succeed. A hit uses up the
    // counter, a miss leaves it at 2.
    EXPECT_EQ(up, draw < 55) << draw;
    EXPECT_EQ(attributes.rateTimes, up ? 0 : 2);
  }
}

TEST_F(Upgrades, TheDoubleUpNeedsLevelThreeAndRoomBelowTheMaximum) {
  // With a maximum of 30, level 27 is the highest that may still roll. Level 28 is refused even
  // though two levels remain.
  struct Case {
    int level;
    bool applies;
  } cases[] = {{2, false}, {3, true}, {27, true}, {28, false}, {30, false}};
  for (const Case& c : cases) {
    attributes.rateTimes = 10;  // a sure hit wherever the chance applies
    EXPECT_EQ(attributes.RollDoubleUp(c.level, 30), c.applies) << c.level;
  }
}

TEST_F(Upgrades, ALevelCostsItsShownShortenedPrice) {
  // Index 1 is the row for level 2, the next one to buy. Its price is cut to the tenth of a
  // thousand that the player sees, so 1200 gold is enough and the 34 beyond it are not charged.
  GameJson::PlayerLevelConfigJson[1].AttackCost = 1234;  // shown as 1.2K
  PlayerData& player = PlayerManager::Instance().playerData;
  player.InitPlayerData();
  player.curAttackLv = 1;
  auto& probe = Probe({"MAIN_VIEW_REFRESH"});
  EXPECT_FLOAT_EQ(AttributeManager::GetLevelPrice(PlayerAttribute::AttackAttribute), 1200);

  GameGlobalData::gold = 1199;
  EXPECT_FALSE(AttributeManager::CanAffordLevel(PlayerAttribute::AttackAttribute));
  EXPECT_FALSE(attributes.BuyLevel(PlayerAttribute::AttackAttribute));
  EXPECT_EQ(GameGlobalData::gold, 1199);
  EXPECT_EQ(player.curAttackLv, 1);

  GameGlobalData::gold = 1200;
  EXPECT_TRUE(attributes.BuyLevel(PlayerAttribute::AttackAttribute));
  // Unlike CountAffordableLevels, a purchase may spend the last of the gold.
  EXPECT_EQ(GameGlobalData::gold, 0);
  EXPECT_EQ(player.curAttackLv, 2);
  // The refused attempt ran under the same probe, so a count of 2 also shows that it sent nothing.
  EXPECT_EQ(probe.Count("MAIN_VIEW_REFRESH"), 2);  // the wallet's change and the purchase
}

TEST_F(Upgrades, TheTopLevelCannotBeBought) {
  PlayerData& player = PlayerManager::Instance().playerData;
  player.InitPlayerData();
  player.curHpLv = 30;
  GameGlobalData::gold = 1e9;
  EXPECT_FALSE(attributes.BuyLevel(PlayerAttribute::HpAttribute));
  EXPECT_EQ(player.curHpLv, 30);
  EXPECT_EQ(GameGlobalData::gold, 1e9);
  // The wallet is global, and a billion left in it would carry over to the next test.
  GameGlobalData::gold = 0;
}

TEST_F(Upgrades, TheAnalyticsCountsReadTheWalletAndThePlayersLevels) {
  PlayerData& player = PlayerManager::Instance().playerData;
  player.curAttackLv = 1;
  player.curHpLv = 1;
  GameGlobalData::gold = 200;
  EXPECT_EQ(attributes.GetCanUpFireTimes(), 0);
  EXPECT_EQ(attributes.GetCanUpHpTimes(), 4);  // 20 + 30 + 40 + 50; level 6's 60 would leave nothing
  GameGlobalData::gold = 0;
}

TEST_F(Upgrades, TheDoubleUpOpensAtLevelTen) {
  PlayerData& player = PlayerManager::Instance().playerData;
  player.MaxLevel = 30;
  player.curAttackLv = player.curHpLv = 5;
  for (int unlocked : {9, 10}) {
    ReachLevel(unlocked);
    bool anyUp = false;
    for (int i = 0; i < 50; ++i) {
      // A hit sets the counter back to 0, so it is raised before each roll to keep the chance
      // certain.
      attributes.rateTimes = 10;
      // The call stands left of the `||` so that it runs in each pass, even after an earlier hit.
      anyUp = attributes.IsDoubleUp(PlayerAttribute::AttackAttribute) || anyUp;
    }
    EXPECT_EQ(anyUp, unlocked == 10) << unlocked;
  }
}

// A loss adds one and a win takes one off, never going below 0. The first win therefore leaves 0,
// and two losses followed by a win give 1.
TEST_F(Upgrades, OnlyNewLevelBattlesMoveTheLossCounter) {
  LevelManager& levels = LevelManager::Instance();
  levels.isChallengeNewLv = false;
  attributes.AddRateTimes(false);
  EXPECT_EQ(attributes.rateTimes, 0);
  levels.isChallengeNewLv = true;
  attributes.AddRateTimes(true);
  EXPECT_EQ(attributes.rateTimes, 0);
  attributes.AddRateTimes(false);
  attributes.AddRateTimes(false);
  attributes.AddRateTimes(true);
  EXPECT_EQ(attributes.rateTimes, 1);
  levels.isChallengeNewLv = false;
}

TEST_F(Upgrades, TheCounterSurvivesARestartAndANegativeOneReadsZero) {
  attributes.rateTimes = 4;
  attributes.SaveDB();
  // Reopening the store drops what was only held in memory, so the 4 must have been written by
  // SaveDB.
  store.Reopen();
  attributes.Init();
  EXPECT_EQ(attributes.rateTimes, 4);
  GamePrefsHelper::Instance().SetFailedRateTimes(-3);
  attributes.Init();
  EXPECT_EQ(attributes.rateTimes, 0);
  EXPECT_TRUE(Warned("AttributeRateTimes"));
}

// The plain FeatureFixture is used because the constructor of Upgrades already calls Init, and
// this case needs a counter that was never loaded.
TEST_F(FeatureFixture, AnUpgradeCounterThatHasNotLoadedKeepsTheStoredOne) {
  GamePrefsHelper::Instance().SetFailedRateTimes(6);
  AttributeManager::Instance().SaveDB();
  EXPECT_EQ(GamePrefsHelper::Instance().GetFailedRateTimes(), 6);
}

}  // namespace
