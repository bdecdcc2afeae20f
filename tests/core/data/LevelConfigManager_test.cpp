/*
 * Checks which level row a battle uses. Normally it is the selected level's row; once every row is
 * unlocked, or for a level beyond the table, one of the last ten rows is drawn and remembered in
 * tempIndex. Progress reaches the manager through an installed callback, and the level and enemy
 * rows follow the same choice. Other tests cover clamping, empty or short tables and the chapter
 * lists.
 */
#include "core/data/LevelConfigManager.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/core/TablesFixture.h"

namespace {

class LevelRows : public ::testing::Test {
 protected:
  // Runs after the fixture's members are built, so the rows are made once TablesFixture exists.
  void SetUp() override { TablesFixture::MakeLevels(50); }
  void Progress(int unlocked, int selected) {
    LevelConfigManager::Instance().InstallProgress([=] { return LevelProgress{unlocked, selected}; });
  }
  LevelConfigManager& levels = LevelConfigManager::Instance();
  TablesFixture tables;
};

TEST_F(LevelRows, BelowTheLastRowTheSelectedLevelIsPlayed) {
  Progress(12, 7);
  EXPECT_EQ(levels.GetLvConfig().LevelID, 7);
  EXPECT_EQ(levels.GetLvEnemyConfig().LevelID, 7);
  EXPECT_EQ(levels.tempIndex, -1);
}

TEST_F(LevelRows, OnceEveryRowIsUnlockedOneOfTheLastTenIsKeptForTheRun) {
  Progress(50, 7);
  int first = levels.GetLvConfig().LevelID;
  ASSERT_GE(levels.tempIndex, 1);
  ASSERT_LE(levels.tempIndex, 10);
  // For a draw k from 1 to 10 the level is 50 - k + 1: k = 1 gives 50, k = 10 gives 41.
  EXPECT_EQ(first, 50 - levels.tempIndex + 1);  // row 50 - k
  EXPECT_EQ(levels.GetLvEnemyConfig().LevelID, first);
  Progress(50, 3);  // the next battle, another level selected
  EXPECT_EQ(levels.GetLvConfig().LevelID, first);
}

TEST_F(LevelRows, TheDrawAlsoAnswersLevelsBeyondTheTable) {
  Progress(50, 50);
  // Level 50 still has a row, so it is answered without a draw; 51 is the first that needs one,
  // and GetLvConfig then shares it.
  EXPECT_EQ(levels.GetSelectLvConfig(50).LevelID, 50);
  EXPECT_EQ(levels.tempIndex, -1);
  int drawn = levels.GetSelectLvConfig(51).LevelID;
  EXPECT_EQ(drawn, 50 - levels.tempIndex + 1);
  EXPECT_EQ(levels.GetLvConfig().LevelID, drawn);
}

TEST_F(LevelRows, AnUnlockClearsTheDrawAndTheNextBattleDrawsAgain) {
  Progress(50, 50);
  levels.GetLvConfig();
  levels.tempIndex = -1;  // what the progression does when it unlocks a level
  int again = levels.GetLvConfig().LevelID;
  // A new draw is certain, a different level is not, since the same row may come up again.
  ASSERT_NE(levels.tempIndex, -1);
  EXPECT_EQ(again, 50 - levels.tempIndex + 1);
}

struct OutOfRangeCase {
  int selected;
  int expectedLevel;
};
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << "selected " << c.selected; }

class SelectedOutOfRange : public LevelRows, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(SelectedOutOfRange, IsLoggedAndClamped) {
  // With 12 of 50 rows unlocked no draw can hide the clamp: 0 and -3 give level 1, 51 gives 50.
  Progress(12, GetParam().selected);
  EXPECT_EQ(levels.GetLvConfig().LevelID, GetParam().expectedLevel);
  EXPECT_TRUE(tables.log.Contains("selected level " + std::to_string(GetParam().selected), engine::LogLevel::Error));
  levels.GetLvConfig();  // asked again every shot: logged once
  EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 1);
}

// 0 is the selected level after a restart until the player picks one.
INSTANTIATE_TEST_SUITE_P(Table, SelectedOutOfRange,
                         ::testing::Values(OutOfRangeCase{0, 1}, OutOfRangeCase{-3, 1}, OutOfRangeCase{51, 50}));

TEST_F(LevelRows, AShortEnemyTableAnswersItsLastRow) {
  // Level 35 keeps its level row but has none among the 30 enemy rows.
  GameJson::LevelEnemyConfigJson.resize(30);
  Progress(40, 35);
  EXPECT_EQ(levels.GetLvEnemyConfig().LevelID, 30);
  EXPECT_TRUE(tables.log.Contains("LevelEnemyConfig has no row 35", engine::LogLevel::Error));
}

TEST_F(LevelRows, BossAndAttackFactorComeFromTheBattleRow) {
  Progress(12, 10);
  EXPECT_TRUE(levels.IsBossLevel());
  EXPECT_FLOAT_EQ(levels.GetAttackBuff(), 10.0f);
  Progress(12, 9);
  EXPECT_FALSE(levels.IsBossLevel());
}

TEST_F(LevelRows, ChaptersListTheirLevelsInTableOrder) {
  levels.Init();
  std::vector<int> second = levels.GetScensLevel(2);
  ASSERT_EQ(second.size(), 10u);
  EXPECT_EQ(second.front(), 11);
  EXPECT_EQ(second.back(), 20);
  EXPECT_TRUE(levels.GetScensLevel(9).empty());
  EXPECT_TRUE(tables.log.Contains("Scene is null:9", engine::LogLevel::Error));
  levels.Init();  // a second start-up builds the same lists
  // Lists that were appended to without clearing would hold 20 levels here.
  EXPECT_EQ(levels.GetScensLevel(2).size(), 10u);
}

TEST(LevelRowsEmpty, AnEmptyTableGivesAnEmptyRowAndALogLine) {
  TablesFixture tables;
  auto& levels = LevelConfigManager::Instance();
  EXPECT_EQ(levels.GetLvConfig().LevelID, 0);
  EXPECT_EQ(levels.GetLvEnemyConfig().LevelID, 0);
  EXPECT_EQ(levels.GetSelectLvConfig(0).LevelID, 0);
  EXPECT_FALSE(levels.IsBossLevel());
  EXPECT_TRUE(tables.log.Contains("LevelConfig table is empty", engine::LogLevel::Error));
}

TEST(LevelRowsNoProgress, AFreshPlayerPlaysLevelOne) {
  TablesFixture tables;
  TablesFixture::MakeLevels(20);
  // No progress callback is installed in this test, so the manager has to answer without one.
  EXPECT_EQ(LevelConfigManager::Instance().GetLvConfig().LevelID, 1);
}

}  // namespace
