/*
 * Tests the player's level progress: loading and saving it, picking a level, unlocking the next
 * one and counting streaks. LV is the newest level and may run one past the table, while GetLv is
 * capped to the rows that exist. Whether a battle was on the newest level decides if a win unlocks
 * anything and if the streaks move, and the streaks in turn feed counters held by other managers.
 * Since these are shared singletons, the tests set the values they depend on first.
 */
#include "meta/levels/LevelManager.h"

#include "combat/battle/PlayerBattleOptManager.h"
#include "core/data/LevelConfigManager.h"
#include "meta/upgrades/AttributeManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AnalyzeBaseData.h"
#include "tests/meta/EconomyFixture.h"

namespace {

LevelManager& Levels() { return LevelManager::Instance(); }

using LevelManagerTest = EconomyFixture;

TEST_F(LevelManagerTest, SaveBeforeLoadKeepsTheStoredProgress) {
  store.store().SetInt("GameLevelID", 9);
  // Differs from the stored 9, so a save that went through would be visible as 1.
  Levels().LV = 1;
  Levels().SaveDB();
  EXPECT_EQ(store.store().GetInt("GameLevelID"), 9);
  EXPECT_TRUE(tables.log.Contains("LevelManager saved before it loaded", engine::LogLevel::Warning));

  Levels().InitDB();
  Levels().winTimes = 2;
  Levels().SaveDB();
  // Reopening makes the checks read what was persisted; the 9 shows that InitDB picked up the
  // stored level before the save.
  store.Reopen();
  EXPECT_EQ(store.store().GetInt("GameLevelID"), 9);
  EXPECT_EQ(store.store().GetInt("winTimes"), 2);
  EXPECT_EQ(store.store().GetInt("failedTimes"), 0);
}

TEST_F(LevelManagerTest, LoadReadsEachKeyAndFallsBackOnDamageNamingIt) {
  // A null key marks a row that must load without a warning; otherwise it names the one entry
  // expected in the log.
  struct Case {
    const char* key;
    std::function<void(engine::KeyValueStore&)> arrange;
    int lv, fail, win;
  };
  const Case cases[] = {
      {nullptr, [](auto&) {}, 1, 0, 0},
      {nullptr,
       [](auto& s) {
         s.SetInt("GameLevelID", 12);
         s.SetInt("failedTimes", 2);
         s.SetInt("winTimes", 4);
       },
       12, 2, 4},
      {"GameLevelID", [](auto& s) { s.SetString("GameLevelID", "twelve"); }, 1, 0, 0},
      {"GameLevelID", [](auto& s) { s.SetInt("GameLevelID", 0); }, 1, 0, 0},
      {"failedTimes", [](auto& s) { s.SetFloat("failedTimes", 2.5f); }, 1, 0, 0},
      {"winTimes", [](auto& s) { s.SetInt("winTimes", -1); }, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "clean");
    store.store().DeleteAll();
    tables.log.Clear();
    c.arrange(store.store());
    Levels().InitDB();
    EXPECT_EQ(Levels().LV, c.lv);
    EXPECT_EQ(Levels().failTimes, c.fail);
    EXPECT_EQ(Levels().winTimes, c.win);
    // Exactly one warning: the damaged key is reported, and the two absent ones fall back quietly.
    EXPECT_EQ(tables.log.Count(engine::LogLevel::Warning), c.key ? 1 : 0);
    if (c.key) {
      EXPECT_TRUE(tables.log.Contains(c.key, engine::LogLevel::Warning));
    }
  }
}

TEST_F(LevelManagerTest, TheLevelInPlayNeverPassesTheTable) {
  // With 100 rows, LV 101 still plays level 100; an empty table gives 0, which is no level at all.
  const struct {
    int rows, lv, expected;
  } cases[] = {{100, 1, 1}, {100, 5, 5}, {100, 100, 100}, {100, 101, 100}, {0, 1, 0}};
  for (const auto& c : cases) {
    GameJson::LevelConfigJson.clear();
    Progress(c.rows, c.lv);
    EXPECT_EQ(Levels().GetLv(), c.expected) << c.rows << " rows, LV " << c.lv;
  }
}

TEST_F(LevelManagerTest, PickingTheNewestLevelMarksANewLevelChallenge) {
  // Picking can set the flag but not clear it: an older level leaves a true flag true, and a pick
  // beyond LV does not set it.
  const struct {
    int lv, picked;
    bool before, after;
  } cases[] = {{5, 5, false, true}, {5, 3, false, false}, {5, 3, true, true}, {5, 6, false, false}};
  for (const auto& c : cases) {
    Levels().LV = c.lv;
    Levels().isChallengeNewLv = c.before;
    Levels().SetCurSelectLv(c.picked);
    EXPECT_EQ(Levels().GetCurSelectLv(), c.picked);
    EXPECT_EQ(Levels().IsChallengeNewLv(), c.after) << c.picked << " of " << c.lv;
  }
}

TEST_F(LevelManagerTest, WinningTheNewestLevelUnlocksTheNextAndRedrawsPastTheEnd) {
  // LV rises only when the selected level equals it. Passing the last row, 100 to 101, also clears
  // the drawn level to -1 so that a new one is drawn; at 101 a win on level 100 changes nothing
  // and keeps the draw.
  const struct {
    const char* what;
    int rows, lv, selected, drawnBefore, lvAfter, drawnAfter, getLvAfter;
  } cases[] = {
      {"newest level 5", 100, 5, 5, -1, 6, -1, 6},
      {"older level 3", 100, 6, 3, -1, 6, -1, 6},
      {"an older level keeps the draw", 100, 100, 95, 4, 100, 4, 100},
      {"the last row", 100, 100, 100, 4, 101, -1, 100},
      {"past the last row", 100, 101, 100, 4, 101, 4, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied before Progress sets up the rows for this case, so the table does not keep those of
    // the previous one.
    GameJson::LevelConfigJson.clear();
    Progress(c.rows, c.lv);
    Levels().curSelectLv = c.selected;
    LevelConfigManager::Instance().tempIndex = c.drawnBefore;
    Levels().SetLV();
    EXPECT_EQ(Levels().LV, c.lvAfter);
    EXPECT_EQ(LevelConfigManager::Instance().tempIndex, c.drawnAfter);
    EXPECT_EQ(Levels().GetLv(), c.getLvAfter);
  }
}

TEST_F(LevelManagerTest, StreaksCountOnlyBattlesOnTheNewestLevel) {
  AnalyzeBaseData& care = AnalyzeBaseData::Instance();
  PlayerBattleOptManager& habits = PlayerBattleOptManager::Instance();
  // Starts at 1 so that the first win has something to clear.
  care.failTimesToCare = 1;
  care.winTimesToCare = 0;
  Levels().isChallengeNewLv = true;
  // {win, winTimes, failTimes, winTimesToCare, failTimesToCare, cover changes left}
  const struct {
    bool win;
    int wins, fails, careWins, careFails, runTimes;
  } battles[] = {
      {true, 1, 0, 0, 0, 5},  {true, 2, 0, 0, 0, 5},  // the assist counts wins from the third
      {true, 3, 0, 1, 0, 5},  {true, 4, 0, 2, 0, 5},  //
      {false, 0, 1, 0, 0, 5},                         // a loss ends the win streak
      {false, 0, 2, 0, 1, 0},                         // the second loss clears the cover changes
      {false, 0, 3, 0, 2, 0}, {true, 1, 0, 0, 0, 0},  // a win ends the loss streak
  };
  // Only the second loss in a row may bring this to zero; the first leaves it at 5.
  habits.totalRunTimes = 5;
  AttributeManager::Instance().rateTimes = 0;
  WeaponUseManager::Instance().times = 0;
  int battle = 0;
  for (const auto& b : battles) {
    SCOPED_TRACE("battle " + std::to_string(++battle));
    Levels().AddFailTimes(b.win);
    EXPECT_EQ(Levels().GetWinTimes(), b.wins);
    EXPECT_EQ(Levels().GetFailTimes(), b.fails);
    EXPECT_EQ(care.winTimesToCare, b.careWins);
    EXPECT_EQ(care.failTimesToCare, b.careFails);
    EXPECT_EQ(habits.totalRunTimes, b.runTimes);
  }

  // The four opening wins leave this at 0 rather than below it, then three losses raise it to 3
  // and the last win takes it to 2.
  EXPECT_EQ(AttributeManager::Instance().rateTimes, 2);  // three losses, one win
  EXPECT_EQ(WeaponUseManager::Instance().times, 5);      // the wins

  // From here the battles are on an older level: two losses and a win must leave the streak of one
  // win, and the counters fed by it, as the last battle left them.
  Levels().isChallengeNewLv = false;
  // Refilled because the streak above emptied it; two losses in a row would clear it again if they
  // counted.
  habits.totalRunTimes = 5;
  for (bool win : {false, false, true}) Levels().AddFailTimes(win);
  EXPECT_EQ(Levels().GetWinTimes(), 1);
  EXPECT_EQ(Levels().GetFailTimes(), 0);
  EXPECT_EQ(habits.totalRunTimes, 5);
  EXPECT_EQ(AttributeManager::Instance().rateTimes, 2);
  EXPECT_EQ(WeaponUseManager::Instance().times, 5);
}

TEST_F(LevelManagerTest, TheLevelRulesReadTheProgressFromHere) {
  Progress(20, 5);
  Levels().InitDB();  // the store is fresh: level 1
  // InitDB has just put the level back to 1, so the progress is set again.
  Levels().LV = 5;
  Levels().curSelectLv = 3;
  // While LV lies within the table, the picked level is the one played.
  EXPECT_EQ(LevelConfigManager::Instance().GetLvConfig().LevelID, 3);

  GameJson::LevelConfigJson.clear();
  // LV 21 against 20 rows means the player has finished the table, so the pick of 2 no longer
  // matters.
  Progress(20, 21);
  Levels().curSelectLv = 2;
  // The draw is random, so only its range, rows 11 to 20, can be checked.
  int drawn = LevelConfigManager::Instance().GetLvConfig().LevelID;
  EXPECT_GE(drawn, 11);  // every row unlocked: one of the last 10 whatever was picked
  EXPECT_LE(drawn, 20);
}

}  // namespace
