/*
 * Fills the static GameJson tables with a few rows and checks which row TableLookups picks from
 * them. The rows contain repeated keys and a gap in the ids, which makes first-match, last-match
 * and fallback answers distinguishable. The log sink in TablesFixture shows whether a lookup
 * reported an error.
 */
#include "core/data/TableLookups.h"

#include <gtest/gtest.h>

#include "core/data/GameJson.h"
#include "tests/core/TablesFixture.h"

namespace {

// The upper rate is firstLow + 2, so the rate identifies the row: 9 gives {9, 11}.
EnemyConfigStruct Enemy(int id, int enemyId, int type, int firstLow) {
  EnemyConfigStruct row;
  row.ID = id;
  row.EnemyID = enemyId;
  row.EnemyType = type;
  row.FirstKillToDeadRate = {firstLow, firstLow + 2};
  return row;
}

class Lookups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows 1 and 2 share enemy id 5 and type 2, so taking the first or the last match gives
    // different rows.
    GameJson::EnemyConfigJson = {Enemy(1, 5, 2, 3), Enemy(2, 5, 2, 9), Enemy(3, 6, 4, 1)};
    GameJson::DiamondShopConfigJson = {{1, 5, 1}, {2, 8, 0}, {4, 12, 1}};
    GameJson::GoldRewardConfigJson = {{1, 1}, {2, 2}};
  }
  // The tables are static and outlive the fixture, so rows left here would reach later tests.
  void TearDown() override {
    GameJson::EnemyConfigJson.clear();
    GameJson::DiamondShopConfigJson.clear();
    GameJson::GoldRewardConfigJson.clear();
  }
  TablesFixture tables;
};

TEST_F(Lookups, TheFirstRowOfAnEnemyIdWins) {
  ASSERT_NE(TableLookups::EnemyById(5), nullptr);
  EXPECT_EQ(TableLookups::EnemyById(5)->ID, 1);
  EXPECT_EQ(TableLookups::EnemyById(7), nullptr);
}

TEST_F(Lookups, TheLastRowOfAnEnemyTypeWins) {
  ASSERT_NE(TableLookups::LastEnemyOfType(2), nullptr);
  EXPECT_EQ(TableLookups::LastEnemyOfType(2)->FirstKillToDeadRate, (std::vector<int>{9, 11}));
  EXPECT_EQ(TableLookups::LastEnemyOfType(3), nullptr);
}

TEST_F(Lookups, DailyShopEntriesAreFoundByIdIndexPlusOne) {
  EXPECT_EQ(TableLookups::DiamondShopEntry(1).DiamondNum, 8);
  EXPECT_EQ(TableLookups::GoldRewardEntry(1).GoldRewardNum, 2);
  EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Lookups, AMissingDiamondShopIndexIsLoggedAndAnswersTheFirstRow) {
  EXPECT_EQ(TableLookups::DiamondShopEntry(2).DiamondNum, 5);  // ids 1, 2, 4: no id 3
  EXPECT_TRUE(tables.log.Contains("===获取钻石商店的配置错误===index = 2", engine::LogLevel::Error));
  // Index 5 asks for id 6, but the ids end at 2, so the first row answers with 1.
  EXPECT_EQ(TableLookups::GoldRewardEntry(5).GoldRewardNum, 1);
  EXPECT_TRUE(tables.log.Contains("===获取钻石商店的金币奖励的配置错误===index = 5", engine::LogLevel::Error));
}

TEST_F(Lookups, AnEmptyShopTableAnswersAnEmptyRow) {
  // Without a first row to fall back on, the lookup still logs and answers a row whose amount is
  // 0.
  GameJson::DiamondShopConfigJson.clear();
  EXPECT_EQ(TableLookups::DiamondShopEntry(0).DiamondNum, 0);
  EXPECT_TRUE(tables.log.Contains("index = 0", engine::LogLevel::Error));
}

TEST_F(Lookups, ARepeatedUniqueKeyIsLoggedAndTheFirstRowKept) {
  auto byId = TableLookups::IndexByKey("EnemyConfig", GameJson::EnemyConfigJson,
                                       [](const EnemyConfigStruct& e) { return e.EnemyID; });
  EXPECT_EQ(byId.size(), 2u);
  EXPECT_EQ(byId.at(5).ID, 1);
  EXPECT_TRUE(tables.log.Contains("EnemyConfig row 2 repeats key 5", engine::LogLevel::Error));
}

}  // namespace
