/*
 * Checks how a level row is turned into the list of enemies to fight. The fixture fills the global
 * enemy table with four types, Row makes a level row, and Build runs the planner singleton and
 * returns its list. A plan begins with the row's fixed first round; a second round then draws
 * types by weight until the budget or the maximum count ends it. Since the draws are random, the
 * tests check ranges and relations, or choose rows that leave one outcome.
 */
#include "combat/enemies/LevelEnemyConfigManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/TablesFixture.h"
#include "core/data/GameJson.h"
#include "meta/levels/LevelManager.h"

namespace {

// Enemy-table rows of one type with its first- and second-round kill ranges.
void AddEnemyType(int type, std::vector<int> first, std::vector<int> second) {
  EnemyConfigStruct row;
  row.EnemyType = type;
  // Each type has three ids, one per size, and this is the smallest: type 1 gives 1, type 2 gives
  // 4, type 3 gives 7.
  row.EnemyID = 3 * type - 2;
  row.FirstKillToDeadRate = std::move(first);
  row.SecondKillToDeadRate = std::move(second);
  GameJson::EnemyConfigJson.push_back(row);
}

class LevelEnemyConfigManagerTest : public ::testing::Test {
 protected:
  LevelEnemyConfigManagerTest() {
    GameJson::EnemyConfigJson.clear();
    // The upper end of a range is not drawn: {5, 9} gives 5 to 8 shots.
    AddEnemyType(1, {5, 9}, {6, 10});
    AddEnemyType(2, {3, 4}, {3, 4});
    AddEnemyType(3, {4, 6}, {9, 14});
    AddEnemyType(4, {4, 6}, {13, 20});
  }
  ~LevelEnemyConfigManagerTest() override { GameJson::EnemyConfigJson.clear(); }

  static LevelEnemyConfigStruct Row(int level, std::vector<int> firstRound, int maxCount) {
    LevelEnemyConfigStruct row;
    row.LevelID = level;
    row.WaveTypeFirst = std::move(firstRound);
    row.MaxLvEnemyNum = maxCount;
    row.EnemyType = {3, 4};
    row.EnemyTypeRate = {50, 50};
    return row;
  }
  // Returns a reference to the singleton's own list, so the next Build changes what an earlier
  // result shows.
  const std::vector<LevelEnemyInfo>& Build(const LevelEnemyConfigStruct& row, int dps = 100, int unlockedLv = 9) {
    plan.Build(row, dps, unlockedLv);
    return plan.enemyList;
  }
  int CountOfType(int type) const {
    return static_cast<int>(std::count_if(plan.enemyList.begin(), plan.enemyList.end(),
                                          [type](const LevelEnemyInfo& e) { return e.enemyType == type; }));
  }

  TablesFixture tables;
  LevelEnemyConfigManager& plan = LevelEnemyConfigManager::Instance();
};

TEST_F(LevelEnemyConfigManagerTest, FirstLevelAtUnlockedOneIsTheTutorialListAndLaterTheNormalOne) {
  LevelEnemyConfigStruct row = Row(1, {1, 1}, 2);
  // The row's two riflemen are ignored for four fixed entries of type 10. Their id is 3 * 10 - 2 =
  // 28, and 8 shots at 100 damage give 800 hit points.
  EXPECT_EQ(Build(row, 100, 1),
            (std::vector<LevelEnemyInfo>{
                {28, 10, 1, 800, 8}, {28, 10, 1, 900, 9}, {28, 10, 1, 1300, 13}, {28, 10, 1, 1400, 14}}));
  EXPECT_EQ(Build(row, 100, 2), (std::vector<LevelEnemyInfo>{{1, 1, 1, 500, 5}, {1, 1, 1, 500, 5}}));
}

TEST_F(LevelEnemyConfigManagerTest, InitTakesTheDamagePerShotOfTheAttackLevelAndTheUnlockedLevel) {
  TablesFixture::MakeLevels(10);
  PlayerData& player = PlayerManager::Instance().playerData;
  PlayerLevelConfigStruct attack;
  attack.Level = 3;
  // Cut to 12, this gives the first tutorial entry 8 * 12 = 96 hit points, and the later rifleman
  // 5 * 12 = 60.
  attack.AttackValue = 12.9;
  player.playConfigData[3] = attack;
  player.curAttackLv = 3;
  LevelManager::Instance().LV = 1;
  plan.Init(Row(1, {1}, 1));
  EXPECT_EQ(plan.dps, 12);  // truncated
  ASSERT_EQ(plan.enemyList.size(), 4u);
  EXPECT_EQ(plan.enemyList[0].enemyHp, 96);
  LevelManager::Instance().LV = 2;
  plan.Init(Row(1, {1}, 1));
  EXPECT_EQ(plan.enemyList, (std::vector<LevelEnemyInfo>{{1, 1, 1, 60, 5}}));
}

TEST_F(LevelEnemyConfigManagerTest, BossHitPointsNeverNeedMoreThanEightyShots) {
  struct Case {
    int bossHp, dps, expected;
  };
  // 10000 at 100 a shot needs 100 shots and is cut to 80 * 100. 8099 stays, because whole-number
  // division makes it 80 shots. A negative value becomes 0, and zero damage leaves the value as it
  // is.
  for (Case c : {Case{10000, 100, 8000}, Case{8099, 100, 8099}, Case{0, 100, 0}, Case{-5, 100, 0}, Case{500, 0, 500}}) {
    LevelEnemyConfigStruct row = Row(9, {1}, 1);
    row.BossHp = c.bossHp;
    Build(row, c.dps);
    EXPECT_EQ(plan.GetBossHp(), c.expected) << c.bossHp << " at dps " << c.dps;
  }
}

TEST_F(LevelEnemyConfigManagerTest, TypeCapsStopAtMinusOneAndSkipMalformedItems) {
  struct Case {
    std::vector<std::string> items;
    std::map<int, int> expected;
  };
  // "-1" ends the list, so "5|1" is not read. An item with three parts or without a number is
  // skipped and reading goes on. For a type named twice, the first cap stays.
  for (const Case& c : {Case{{"2|3", "-1", "5|1"}, {{2, 3}}}, Case{{"2|3|4", "1|2"}, {{1, 2}}},
                        Case{{"x|2", "3|1", "3|5"}, {{3, 1}}}}) {
    LevelEnemyConfigStruct row = Row(9, {1}, 1);
    row.EnemyTypeMax = c.items;
    Build(row);
    EXPECT_EQ(plan.EnemyTypeMaxConfig, c.expected) << c.items.front();
  }
  EXPECT_TRUE(tables.log.Contains("\"x|2\"", engine::LogLevel::Warning));
  EXPECT_TRUE(tables.log.Contains("caps type 3 twice", engine::LogLevel::Warning));
}

TEST_F(LevelEnemyConfigManagerTest, FirstRoundLongerThanTheMaximumIsCutAndNoSecondRoundRuns) {
  LevelEnemyConfigStruct row = Row(9, {1, 1, 1, 1, 1}, 3);
  // Plenty of budget, so only the maximum count can be what prevents a second round.
  row.TotalHp = 100000;
  Build(row);
  ASSERT_EQ(plan.enemyList.size(), 3u);
  for (const LevelEnemyInfo& e : plan.enemyList) EXPECT_EQ(e.enemyLvSize, 1);
}

TEST_F(LevelEnemyConfigManagerTest, TheSixthSniperOfTheFirstRoundIsARifleman) {
  // All six entries ask for type 2; five keep it and the last falls back to type 1 with id 1.
  Build(Row(9, {2, 2, 2, 2, 2, 2}, 6));
  EXPECT_EQ(CountOfType(2), 5);
  EXPECT_EQ(plan.enemyList.back().enemyType, 1);
  EXPECT_EQ(plan.enemyList.back().enemyId, 1);
}

TEST_F(LevelEnemyConfigManagerTest, FirstTwoPositionsAndEveryPositionOfLevelTwoTakeTheLowEnd) {
  LevelEnemyConfigStruct row = Row(2, {1, 1, 1, 1, 1, 1}, 6);
  for (const LevelEnemyInfo& e : Build(row)) EXPECT_EQ(e.nDPS, 5);
  // At level 9 only the first two positions are fixed at 5; the others may draw 5 to 8.
  row.LevelID = 9;
  Build(row);
  EXPECT_EQ(plan.enemyList[0].nDPS, 5);
  EXPECT_EQ(plan.enemyList[1].nDPS, 5);
  for (const LevelEnemyInfo& e : plan.enemyList) EXPECT_TRUE(e.nDPS >= 5 && e.nDPS < 9);
}

TEST_F(LevelEnemyConfigManagerTest, SecondRoundIdsFollowTheSizeClassOfTheDrawnKills) {
  LevelEnemyConfigStruct row = Row(5, {0}, 40);
  row.WaveTypeFirst = {1};
  row.TotalHp = 1000000;
  Build(row);
  ASSERT_EQ(plan.enemyList.size(), 40u);
  // Starts at 1 to skip the first-round entry, which does not follow the size classes.
  for (std::size_t i = 1; i < plan.enemyList.size(); ++i) {
    const LevelEnemyInfo& e = plan.enemyList[i];
    // Up to 8 shots is size 1, up to 12 is size 2, more is size 3. Type 3 with 9 shots is size 2
    // and gets id 3 * 3 + 2 - 3 = 8.
    int size = e.nDPS <= 8 ? 1 : e.nDPS <= 12 ? 2 : 3;
    EXPECT_EQ(e.enemyLvSize, size);
    EXPECT_EQ(e.enemyId, 3 * e.enemyType + size - 3);
    EXPECT_EQ(e.enemyHp, 100 * e.nDPS);
  }
}

TEST_F(LevelEnemyConfigManagerTest, AWeightOfZeroFirstWinsOnlyTheDrawOfZero) {
  LevelEnemyConfigStruct row = Row(5, {1}, 2001);
  row.EnemyTypeRate = {0, 5};  // type 3 only on a draw of 0: one in five
  row.TotalHp = 10000000;
  Build(row, 1);
  int typeThree = CountOfType(3);
  // 2000 draws at one in five give about 400; the bounds lie more than five standard deviations
  // away, so chance will hardly fail the test.
  EXPECT_GT(typeThree, 300);
  EXPECT_LT(typeThree, 500);
  EXPECT_EQ(CountOfType(4), 2000 - typeThree);
}

TEST_F(LevelEnemyConfigManagerTest, EveryTypeCappedOutGivesRiflemen) {
  LevelEnemyConfigStruct row = Row(5, {1}, 4);
  // Type 3 may not appear at all and type 4 once. Of the four entries, the first round gives one
  // rifleman, the draw one of type 4, and the last two fall back to riflemen.
  row.EnemyTypeMax = {"3|0", "4|1"};
  row.TotalHp = 1000000;
  Build(row);
  EXPECT_EQ(CountOfType(4), 1);
  EXPECT_EQ(CountOfType(1), 3);
}

TEST_F(LevelEnemyConfigManagerTest, AnEntryDearerThanTheBudgetLeftTakesTheLowEndAndEndsTheRound) {
  GameJson::EnemyConfigJson.clear();
  // The second round draws 4 or 5 shots, so an entry costs 40 or 50 at 10 damage. Either draw
  // leads to the same three entries.
  AddEnemyType(1, {1, 2}, {4, 6});
  LevelEnemyConfigStruct row = Row(9, {0}, 50);
  row.WaveTypeFirst = {1};
  row.EnemyType = {1};
  row.EnemyTypeRate = {1};
  row.TotalHp = 100;  // budget 70 after the first round's entry of 10
  Build(row, 10);
  ASSERT_EQ(plan.enemyList.size(), 3u);  // 40 or 50 leaves 30 or 20; the next costs more and is entered at 40
  EXPECT_EQ(plan.enemyList[2].enemyHp, 40);
}

TEST_F(LevelEnemyConfigManagerTest, LeftoverBudgetIsSpreadOnlyFromLevelSix) {
  for (int level : {5, 6}) {
    LevelEnemyConfigStruct row = Row(level, {0}, 3);
    row.WaveTypeFirst = {1};
    // Far more than two drawn entries can use up, so there is a leftover at both levels.
    row.TotalHp = 1000000;
    Build(row);
    bool spread = false;
    for (std::size_t i = 1; i < plan.enemyList.size(); ++i) {
      const LevelEnemyInfo& e = plan.enemyList[i];
      spread = spread || e.enemyHp > 100 * e.nDPS;
      // The spread adds at most two shots' worth of hit points to an entry.
      EXPECT_LE(e.enemyHp, 100 * (e.nDPS + 2)) << "level " << level;
    }
    // The first-round entry gets no share of the leftover.
    EXPECT_EQ(plan.enemyList[0].enemyHp, 100 * plan.enemyList[0].nDPS);
    EXPECT_EQ(spread, level == 6);
  }
}

TEST_F(LevelEnemyConfigManagerTest, TooFewEnemiesAddExactlyOneMoreFirstRound) {
  LevelEnemyConfigStruct row = Row(9, {1, 1}, 10);
  row.MinLvEnemyNum = 8;
  row.TotalHp = 0;
  // The first round of two is added once more, giving four; it is not repeated until the minimum
  // of 8 is reached.
  EXPECT_EQ(Build(row).size(), 4u);
}

TEST_F(LevelEnemyConfigManagerTest, ZeroDamagePerShotGivesZeroHitPointsEverywhere) {
  LevelEnemyConfigStruct row = Row(9, {1, 3}, 6);
  row.TotalHp = 100;
  row.BossHp = 900;
  for (const LevelEnemyInfo& e : Build(row, 0)) EXPECT_EQ(e.enemyHp, 0);
  // Entries that cost nothing never use up the budget, so the second round runs on to the maximum
  // of 6.
  EXPECT_EQ(plan.enemyList.size(), 6u);
  EXPECT_EQ(plan.bossHp, 900);
}

TEST_F(LevelEnemyConfigManagerTest, ATypeWithoutATableRowIsLoggedAndGetsNoHitPoints) {
  Build(Row(9, {7}, 1));
  // The id still follows the rule, 3 * 7 - 2 = 19, but without a kill range both shots and hit
  // points are 0.
  EXPECT_EQ(plan.enemyList, (std::vector<LevelEnemyInfo>{{19, 7, 1, 0, 0}}));
  EXPECT_TRUE(tables.log.Contains("EnemyType 7", engine::LogLevel::Warning));
}

TEST_F(LevelEnemyConfigManagerTest, TheFirstRoundSentinelPlansNothingAndABrokenDrawTableIsNamedOnce) {
  LevelEnemyConfigStruct sentinel = Row(5, {0}, 6);
  sentinel.TotalHp = 10000;
  sentinel.MinLvEnemyNum = 3;
  EXPECT_TRUE(Build(sentinel).empty()) << "no entry of type 0, and no second round";

  LevelEnemyConfigStruct mismatched = Row(5, {1}, 40);
  mismatched.EnemyTypeRate = {50};  // two types, one weight
  mismatched.TotalHp = 100000;
  Build(mismatched);
  // The single weight belongs to the first type listed, so type 3 is drawn and type 4 never.
  EXPECT_EQ(CountOfType(4), 0) << "only the weighted types are drawn";
  EXPECT_GT(CountOfType(3), 0);
  LevelEnemyConfigStruct none = Row(6, {1}, 5);
  none.EnemyType.clear();
  none.EnemyTypeRate.clear();
  none.TotalHp = 100000;
  Build(none);
  // With no type to draw, the four entries after the first round become riflemen as well.
  EXPECT_EQ(CountOfType(1), 5);
  int warnings = 0;
  for (const engine::LogEntry& entry : tables.log.Entries())
    warnings += entry.level == engine::LogLevel::Warning && entry.message.find("EnemyType") != std::string::npos;
  // One warning comes from the mismatched row of level 5 and one from the empty row of level 6,
  // although both rows make several draws.
  EXPECT_EQ(warnings, 2) << "once per level, not once per draw";
  EXPECT_TRUE(tables.log.Contains("2 EnemyType entries and 1 EnemyTypeRate", engine::LogLevel::Warning));
}

}  // namespace
