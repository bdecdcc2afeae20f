/*
 * Checks how much gold a level earns and how that gold is split over the enemies planned for it.
 * The tests fill the global reward table, choose a level through LevelManager and read the result
 * from the LevelRewardManager singleton. Lookups outside the table still give an answer but leave
 * an error in the log, so the log is checked along with the amounts.
 */
#include "meta/levels/LevelRewardManager.h"

#include <cmath>

#include "combat/enemies/LevelEnemyConfigManager.h"
#include "core/data/GameJson.h"
#include "tests/meta/EconomyFixture.h"

namespace {

LevelRewardManager& Rewards() { return LevelRewardManager::Instance(); }

class LevelRewardManagerTest : public EconomyFixture {
 protected:
  // Level n earns 100 n on its first win.
  static void RewardRows(int count) {
    // The ids start at 501, so a lookup by id instead of by position would miss: level 10 has to
    // return the row with ID 510.
    for (int lv = 1; lv <= count; ++lv) GameJson::LvRewardConfigJson.push_back({lv + 500, 100 * lv, 0, 0});
  }
};

TEST_F(LevelRewardManagerTest, LevelNUsesRowNMinusOneWhateverItsId) {
  RewardRows(10);
  EXPECT_EQ(Rewards().GetLvRewardConfig(1).FirstWinGold, 100);
  EXPECT_EQ(Rewards().GetLvRewardConfig(10).ID, 510);
  EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelRewardManagerTest, TheSelectedAndTheCurrentLevelsGold) {
  RewardRows(10);
  Progress(8, 9);  // LV past the 8 level rows: the current level is 8
  LevelManager::Instance().curSelectLv = 3;
  EXPECT_DOUBLE_EQ(Rewards().GetAllReward(), 300);
  EXPECT_DOUBLE_EQ(Rewards().GetNewLvReward(), 800);
}

TEST_F(LevelRewardManagerTest, ALevelWithoutARowTakesTheNearestAndIsReportedOnce) {
  const struct {
    int rows, lv, gold;
    const char* report;
  } cases[] = {
      {5, 7, 500, "no row for level 7"},
      {5, 0, 100, "no row for level 0"},
      {0, 3, 0, "LvRewardConfig table is empty"},
  };
  for (const auto& c : cases) {
    GameJson::LvRewardConfigJson.clear();
    RewardRows(c.rows);
    // The log starts empty for each case, so the count of 1 below covers exactly the two lookups
    // that follow and shows that the second one adds no report. Level 7 of 5 rows takes row 5 with
    // 500 gold, level 0 takes row 1 with 100, and an empty table gives 0.
    tables.log.Clear();
    EXPECT_EQ(Rewards().GetLvRewardConfig(c.lv).FirstWinGold, c.gold) << c.lv;
    EXPECT_EQ(Rewards().GetLvRewardConfig(c.lv).FirstWinGold, c.gold) << c.lv;
    EXPECT_TRUE(tables.log.Contains(c.report, engine::LogLevel::Error)) << c.lv;
    EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 1) << c.lv;
  }
}

TEST_F(LevelRewardManagerTest, OneEnemysGoldSharesTheSelectedLevelsGold) {
  GameJson::LvRewardConfigJson = {{1, 1000, 0, 0}, {2, 1000, 0, 0}, {3, 100, 0, 0}};
  LevelManager::Instance().curSelectLv = 1;
  // A reference to the singleton's own list: changing it here changes what GetOneReward counts.
  auto& planned = LevelEnemyConfigManager::Instance().enemyList;
  const struct {
    int enemies;
    // The selected level's 1000 gold is divided by the number of planned enemies, so 8 enemies
    // give 125 each. With none the result must be 0 and finite, not the infinity a plain division
    // would give.
    double gold;
  } cases[] = {{8, 125}, {1, 1000}, {3, 1000.0 / 3.0f}, {0, 0}};
  for (const auto& c : cases) {
    planned.assign(static_cast<std::size_t>(c.enemies), LevelEnemyInfo(1, 1, 1, 100, 10));
    double gold = Rewards().GetOneReward();
    EXPECT_DOUBLE_EQ(gold, c.gold) << c.enemies << " enemies";
    EXPECT_TRUE(std::isfinite(gold));
  }
  EXPECT_TRUE(tables.log.Contains("plans no enemies", engine::LogLevel::Error));
  planned.clear();
}

}  // namespace
