/*
 * Checks EnemyManager's bookkeeping without fighting a battle: table lookup, plan length, the
 * continue offer, kill rate, combos, template loading and teardown. The tests set up the level,
 * plan and clock directly in the singletons and globals that the manager reads. Its answers are
 * taken from return values, from the log and from the notifications a ProbeMediator records. One
 * fixture loads from an empty package to show that loading ends even when no template is found.
 */
#include "combat/enemies/EnemyManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "core/TablesFixture.h"
#include "core/assets/TestPackage.h"
#include "core/data/GameJson.h"
#include "engine/core/Time.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class EnemyManagerTest : public ::testing::Test {
 protected:
  EnemyManagerTest() {
    TablesFixture::MakeLevels(10);
    LevelManager::Instance().LV = 5;
  }
  // The table is global, so rows left here would reach the next test.
  ~EnemyManagerTest() override { GameJson::EnemyConfigJson.clear(); }

  // A level plan of `count` riflemen.
  static void PlanOf(int count) {
    LevelEnemyConfigStruct row;
    row.LevelID = 9;
    // One first-round entry per rifleman, with the maximum equal to the count, so the plan is
    // exactly that long; a count of 0 gives an empty plan.
    row.WaveTypeFirst.assign(count, 1);
    row.MaxLvEnemyNum = count;
    LevelEnemyConfigManager::Instance().Build(row, 10, 9);
  }
  // One kill at `seconds` of game time; answers the combo sent.
  std::vector<engine::Value> KillAt(float seconds, bool isHead = false) {
    // Setting the clock by hand without running a frame gives the combo exact times.
    engine::Time::time = seconds;
    enemies.DeathComboSound(isHead);
    return probe->last["BATTLE_VIEW_COMBO"]->Bodys().AsArray();
  }

  TablesFixture tables;
  ScreenFixture s;
  EnemyManager& enemies = EnemyManager::Instance();
  GuidanceManager& guidance = GuidanceManager::Instance();
  std::shared_ptr<screens::testing::ProbeMediator> probe =
      s.Probe({"BATTLE_VIEW_COMBO", "BATTLE_VIEW_ENEMYCOUNT", "LOAD_ENEMY_FINISH"});
};

TEST_F(EnemyManagerTest, TheTableIsIndexedByEnemyIdAndTheFirstRowOfAnIdWins) {
  // The third row repeats EnemyID 1 with another skin and must not replace the first.
  for (auto [id, skin] : std::vector<std::pair<int, const char*>>{{1, "Enemy1"}, {4, "Enemy2"}, {1, "Enemy3"}}) {
    EnemyConfigStruct row;
    row.EnemyID = id;
    row.SkinValue = skin;
    GameJson::EnemyConfigJson.push_back(row);
  }
  // Set to false first, so that the true below can only come from Init.
  enemies.SetCanThrowBombing(false);
  enemies.Init();
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(enemies.GetEnemyConfig(1).SkinValue, "Enemy1");
  EXPECT_EQ(enemies.GetEnemyConfig(4).SkinValue, "Enemy2");
  EXPECT_EQ(enemies.GetEnemyConfig(99).EnemyID, 0);
  EXPECT_TRUE(s.log.Contains("EnemyID 99", engine::LogLevel::Error));
}

TEST_F(EnemyManagerTest, WaveCountIsTheLengthOfTheLevelsPlan) {
  for (int count : {1, 4, 7}) {
    PlanOf(count);
    EXPECT_EQ(enemies.GetWaveCount(), count);
  }
}

TEST_F(EnemyManagerTest, TheContinueIsOfferedFreeOnceAndThenFromFortyPercentKilled) {
  struct Case {
    bool freeUsed;
    int unlocked, kills, planned;
    bool offered;
  };
  // The first case has its free continue left, and the second is at unlocked level 1, where no
  // kills are needed. Then 3 of 8 is 37.5 percent and refused, while 4 of 10 is exactly 40 percent
  // and offered.
  for (Case c : {Case{false, 5, 0, 8, true}, Case{true, 1, 0, 4, true}, Case{true, 5, 3, 8, false},
                 Case{true, 5, 4, 10, true}}) {
    guidance.isFirstContinue = c.freeUsed;
    LevelManager::Instance().LV = c.unlocked;
    PlanOf(c.planned);
    enemies.curKillCount = c.kills;
    EXPECT_EQ(enemies.CanShowContinue(), c.offered) << c.kills << " of " << c.planned;
  }
}

TEST_F(EnemyManagerTest, KillRateOfALevelWithoutEnemiesIsZero) {
  PlanOf(0);
  enemies.curKillCount = 0;
  // Dividing 0 by 0 as floats would give NaN, which equals nothing, so this also proves that the
  // empty plan is handled apart.
  EXPECT_EQ(enemies.GetKillEnemysRate(), 0.0f);
}

TEST_F(EnemyManagerTest, TheComboWindowNarrowsWithEveryKillOfTheCombo) {
  struct Kill {
    float at;
    int combo;
    float window;
  };
  // The window sent is 8 s divided by the combo before the kill. At 15 the combo was 1, so 5 s is
  // within 8 s. At 20 it was 2, so 5 s is over 4 s and the combo restarts at 1. The second run
  // begins 20 s later, when that combo has run out too.
  const std::vector<std::vector<Kill>> runs = {
      {{10, 1, 8}, {15, 2, 8}, {20, 1, 4}},
      {{40, 1, 8}, {41, 2, 8}, {42, 3, 4}, {42.5f, 4, 8.0f / 3}},
  };
  for (const std::vector<Kill>& run : runs) {
    for (const Kill& kill : run) {
      std::vector<engine::Value> sent = KillAt(kill.at);
      EXPECT_EQ(sent[0].AsInt(), kill.combo) << kill.at;
      EXPECT_FLOAT_EQ(sent[1].AsFloat(), kill.window) << kill.at;
    }
  }
}

TEST_F(EnemyManagerTest, AHitTakenBreaksTheCombo) {
  KillAt(10);
  KillAt(11);
  enemies.ShutDownKill();
  // Only half a second after the last kill, this would be combo 3 without the break.
  EXPECT_EQ(KillAt(11.5f)[0].AsInt(), 1);
}

// A package without any template: every request is answered empty.
class EnemyLoadingWithoutContent : public ::testing::Test {
 protected:
  struct EmptyPackage {
    EmptyPackage() { package.Write(); }
    Game::ABSystem::testing::TestPackage package;
  };
  // Members are built in the order they are declared, so the empty package is written before the
  // screen fixture starts.
  EmptyPackage empty;
  TablesFixture tables;
  ScreenFixture s;
  std::shared_ptr<screens::testing::ProbeMediator> probe = s.Probe({"BATTLE_VIEW_ENEMYCOUNT", "LOAD_ENEMY_FINISH"});
};

TEST_F(EnemyLoadingWithoutContent, EveryTemplateMissingIsNamedAndTheLoadingStillFinishes) {
  TablesFixture::MakeLevels(10);
  LevelManager::Instance().LV = 5;
  LevelEnemyConfigStruct row;
  row.LevelID = 9;
  row.WaveTypeFirst.assign(3, 1);
  row.MaxLvEnemyNum = 3;
  LevelEnemyConfigManager::Instance().Build(row, 10, 9);
  EnemyManager& enemies = EnemyManager::Instance();
  // Nonzero counts and a fired shot, so that the resets by CreateEnemy can be seen.
  enemies.curKillCount = 2;
  enemies.headKillCount = 1;
  enemies.SetPlayerShoot();
  ASSERT_TRUE(enemies.IsPlayerShoot());
  enemies.CreateEnemy();
  EXPECT_EQ(enemies.curKillCount, 0);
  EXPECT_EQ(enemies.headKillCount, 0);
  EXPECT_FALSE(enemies.IsPlayerShoot());
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("LOAD_ENEMY_FINISH") == 1; }, 600));
  for (const std::string& name : EnemyData::EnemyResourcePath)
    EXPECT_TRUE(s.log.Contains(EnemyManager::EnemyTemplatePath(name), engine::LogLevel::Error)) << name;
  for (const std::string& path : EnemyManager::SharedTemplatePaths())
    EXPECT_TRUE(s.log.Contains(path, engine::LogLevel::Error)) << path;
  ASSERT_EQ(probe->Count("BATTLE_VIEW_ENEMYCOUNT"), 1);
  // The count comes from the plan, so it is 3 although no template was loaded.
  EXPECT_EQ(probe->last["BATTLE_VIEW_ENEMYCOUNT"]->Bodys().AsArray()[0].AsInt(), 3);
}

TEST_F(EnemyManagerTest, ALoadingOverTakenByTheTeardownDeliversNothing) {
  enemies.CreateEnemy();
  enemies.DestroyAll();
  // Enough frames for a late answer to arrive and wrongly report the loading as finished.
  s.Frames(300);
  EXPECT_EQ(probe->Count("LOAD_ENEMY_FINISH"), 0);
}

TEST_F(EnemyManagerTest, TeardownPauseAndResumeWithNothingCreatedAreHarmless) {
  enemies.curKillCount = 3;
  enemies.SetCanThrowBombing(false);
  enemies.PauseGame();
  enemies.ResumeGame();
  enemies.DestroyAll();
  // The second call finds everything already torn down and must pass just as quietly.
  enemies.DestroyAll();
  s.Frames(2);
  EXPECT_EQ(enemies.curKillCount, 0);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error) + s.log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
