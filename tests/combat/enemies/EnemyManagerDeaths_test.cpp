/*
 * Follows what EnemyManager does when enemies die: counts, gold, missions, combos, replacements,
 * the win and the boss warning. Each test lays out an area, gives a plan, loads it and kills
 * through the fixture, then reads the manager's counters and the last messages caught by b.probe.
 * The area and plan must be set before Load. A level ends when its planned entries are all
 * accounted for, and a boss level then goes on to its boss if it has hit points for one.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBattleFixture.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "core/app/GameGlobalData.h"
#include "core/data/LanguageConfig.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "services/AnalyzeBaseData.h"

namespace {

using enemies::testing::EnemyBattle;

constexpr int kRifleman = 1;

class EnemyDeaths : public ::testing::Test {
 protected:
  // The battle is a member built together with the fixture, so a derived fixture has to pass its
  // level in here; it cannot change it later.
  explicit EnemyDeaths(int level = 9) : b(level) {}

  void GroundArea(int covers) {
    std::vector<enemies::testing::PointAt> points;
    for (int i = 0; i < covers; ++i) points.push_back(EnemyBattle::Cover(EnemyType::Bottom, {3.0f * i, 0, 10}));
    points.push_back(EnemyBattle::Start(EnemyType::Bottom, {0, 0, 30}));
    b.Area(points);
  }
  // The message holds the enemies left and the enemies planned: after one kill of three it reads
  // 2, 3.
  std::vector<int> Count() const {
    auto sent = b.probe->last.at("BATTLE_VIEW_ENEMYCOUNT")->Bodys().AsArray();
    return {sent[0].AsInt(), sent[1].AsInt()};
  }
  // Sums the progress of all missions, so a test can compare before and after without knowing
  // which mission counts kills.
  static int MissionCounts() {
    const auto& missions = DailyMissionManager::Instance().GetMissions();
    return std::accumulate(missions.begin(), missions.end(), 0,
                           [](int sum, const DailyMissionInfo& m) { return sum + m.curCount; });
  }

  EnemyManager& enemies = EnemyManager::Instance();
  EnemyBattle b;
};

TEST_F(EnemyDeaths, AKillFreesItsPointCountsOnceDropsGoldAndCallsInTheNext) {
  GroundArea(6);
  b.Plan({{kRifleman, 100}, {kRifleman, 100}, {kRifleman, 100}}, 1, 1);
  ASSERT_TRUE(b.Load());
  EnemyEnity* enemy = b.Enemy(0);
  // Looked up while the enemy lives and kept, so that the point itself can be checked once its
  // occupant is dead.
  EnemyHidePoint* point = enemies.GetEnemyHideByInstanceId(enemy->GetInstanceId());
  const int missions = MissionCounts();
  const int analysed = AnalyzeBaseData::Instance().curKillEnemys;
  const engine::Vector3 where = enemy->transform()->position();
  b.Kill(*enemy);
  EXPECT_FALSE(point->hasEnemy);
  EXPECT_EQ(enemies.curKillCount, 1);
  EXPECT_EQ(Count(), (std::vector<int>{2, 3}));
  EXPECT_EQ(MissionCounts(), missions + 1);
  EXPECT_EQ(AnalyzeBaseData::Instance().curKillEnemys, analysed + 1);
  auto gold = b.probe->last.at("BATLLEGOLD_UPDATE_ANIM")->Bodys().AsArray();
  EXPECT_EQ(engine::Vector3(gold[0].AsVec3()), where);
  EXPECT_DOUBLE_EQ(gold[1].AsDouble(), LevelRewardManager::Instance().GetOneReward());
  EXPECT_EQ(b.probe->Count("BATTLE_VIEW_HEADKILL"), 0);
  // A second report of the same death counts nothing; hits on the corpse are only counted.
  enemies.EnmeyDeath(enemy);
  b.Shoot(*enemy, 10);
  EXPECT_EQ(enemies.curKillCount, 1);
  // The killing shot is the first of these, so one hit on the corpse makes 2. Two more make 4,
  // still under the limit, and the next makes 5 and reaches it.
  EXPECT_EQ(enemy->enemyData.DeathHitTimes, 2);
  EXPECT_FALSE(enemy->IsMaxDeathShootTimes());
  // A corpse takes four shots after its death before the rifle stops firing at it.
  for (int i = 0; i < 2; ++i) b.Shoot(*enemy, 10);
  EXPECT_FALSE(enemy->IsMaxDeathShootTimes());
  b.Shoot(*enemy, 10);
  EXPECT_TRUE(enemy->IsMaxDeathShootTimes());
  // The death called the next entry in (the player has not fired, but a death always does).
  b.game.Run(0.55f);
  EXPECT_EQ(b.Alive().size(), 1u);
}

TEST_F(EnemyDeaths, AHeadKillTakesDoubleDamageDropsDoubleGoldAndIsCounted) {
  GroundArea(4);
  b.Plan({{kRifleman, 100}, {kRifleman, 100}}, 2, 2);
  ASSERT_TRUE(b.Load());
  EnemyEnity* enemy = b.Enemy(0);
  const float full = enemy->enemyData.CurAllHp;
  b.Shoot(*enemy, 10, true);
  EXPECT_FLOAT_EQ(enemy->enemyData.CurHp, full - 20);
  b.Kill(*enemy, true);
  // Two shots hit the head but only the killing one counts as a head kill.
  EXPECT_EQ(enemies.headKillCount, 1);
  EXPECT_EQ(b.probe->Count("BATTLE_VIEW_HEADKILL"), 1);
  auto gold = b.probe->last.at("BATLLEGOLD_UPDATE_ANIM")->Bodys().AsArray();
  EXPECT_DOUBLE_EQ(gold[1].AsDouble(), 2 * LevelRewardManager::Instance().GetOneReward());
}

TEST_F(EnemyDeaths, QuickKillsMakeACombo) {
  GroundArea(6);
  b.Plan({{kRifleman, 100}, {kRifleman, 100}, {kRifleman, 100}}, 3, 3);
  ASSERT_TRUE(b.Load());
  b.Kill(*b.Enemy(0));
  b.game.Run(1);
  // b.Enemy(0) is a different enemy now, as the dead one has left the list of the living.
  b.Kill(*b.Enemy(0));
  auto combo = b.probe->last.at("BATTLE_VIEW_COMBO")->Bodys().AsArray();
  EXPECT_EQ(combo[0].AsInt(), 2);
  EXPECT_FLOAT_EQ(combo[1].AsFloat(), 8);
}

TEST_F(EnemyDeaths, TheLastKillWinsWithTheTipAtOnceAndSuccessAfterTheWinSound) {
  GroundArea(4);
  b.Plan({{kRifleman, 100}, {kRifleman, 100}}, 2, 2);
  ASSERT_TRUE(b.Load());
  b.Kill(*b.Enemy(0));
  EXPECT_NE(GameGlobalData::GameState, "GAME_SUCCESS");
  b.Kill(*b.Enemy(0));
  // The state and the message share a name but not a moment: GameState changes within the last
  // kill, while the GAME_SUCCESS message waits for the sound.
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_EQ(b.probe->Count("BATTLE_VIEW_TIPS"), 1);
  EXPECT_EQ(b.probe->last.at("BATTLE_VIEW_TIPS")->Body().AsString(), LanguageConfig::Battle_PassLevelTips);
  b.game.Run(1.5f);
  EXPECT_EQ(b.probe->Count("GAME_SUCCESS"), 0) << "the win sound still plays";
  EXPECT_TRUE(b.game.RunUntil([&] { return b.probe->Count("GAME_SUCCESS") == 1; }, 6 * 60));
}

TEST_F(EnemyDeaths, AnEmptyPlanIsWonAtOnceWithoutDividingByItsCount) {
  GroundArea(2);
  b.Plan({}, 2, 2);
  ASSERT_TRUE(b.Load());
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  EXPECT_EQ(Count(), (std::vector<int>{0, 0}));
  // With nothing killed and nothing planned the rate would be 0 / 0; it is reported as 0 instead.
  EXPECT_EQ(enemies.GetKillEnemysRate(), 0);
  EXPECT_TRUE(b.game.log.Contains("enemy plan is empty", engine::LogLevel::Warning));
}

TEST_F(EnemyDeaths, AnEntryWhoseTemplateNeverLoadedIsLeftOutAndTheLevelStillEnds) {
  GroundArea(4);
  // A row whose template no content provides.
  GameJson::EnemyConfigJson.push_back(EnemyManager::Instance().GetEnemyConfig(kRifleman));
  GameJson::EnemyConfigJson.back().EnemyID = 77;
  GameJson::EnemyConfigJson.back().SkinValue = "Enemy9";
  // Init runs again so that the manager knows EnemyID 77 before the plan names it.
  EnemyManager::Instance().Init();
  b.Plan({{kRifleman, 100}, {77, 100}, {kRifleman, 100}}, 1, 3);
  ASSERT_TRUE(b.Load());
  enemies.SetPlayerShoot();
  b.game.Run(1.2f);
  EXPECT_TRUE(b.game.log.Contains("Enemy9", engine::LogLevel::Error));
  EXPECT_EQ(b.Alive().size(), 2u);
  // Without this the count would stop at 2 of 3 and the level could not be won. With it, the two
  // kills below bring it to 3.
  EXPECT_EQ(enemies.curKillCount, 1) << "the missing entry counts as killed";
  b.Kill(*b.Enemy(0));
  b.Kill(*b.Enemy(0));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
}

TEST_F(EnemyDeaths, AlliesAreAlertedWithinReachAndMedicsHealTheNearestWoundedGroundAlly) {
  GroundArea(8);
  b.Plan({{kRifleman, 100}, {kRifleman, 100}, {kRifleman, 100}}, 3, 3);
  ASSERT_TRUE(b.Load());
  // Keeps the three by pointer, since the order of the living list shifts once one of them dies.
  std::vector<EnemyEnity*> placed;
  for (const auto& enemy : b.Alive()) placed.push_back(enemy.get());
  ASSERT_EQ(placed.size(), 3u);
  // Where they stand, whatever points they drew.
  placed[0]->transform()->SetPosition({0, 0, 10});
  placed[1]->transform()->SetPosition({6, 0, 10});
  // The distances are now 6 between the first and second, 4 between the first and third, and about
  // 7.2 between the second and third. No frame runs before the questions below, so nobody walks
  // away from these places.
  placed[2]->transform()->SetPosition({0, 0, 14});
  EXPECT_EQ(enemies.CalEnemyDistance(placed[1], 5), nullptr) << "the nearest ally is 6 m off";
  EXPECT_EQ(enemies.CalEnemyDistance(placed[0], 5), placed[2]);
  placed[0]->enemyData.CurHp = placed[0]->enemyData.CurAllHp;
  EXPECT_EQ(enemies.CalEnemyCure(placed[2]), nullptr) << "nobody is wounded";
  // The farther ally is wounded too, so the answer below comes from distance and not from there
  // being a single candidate.
  placed[1]->enemyData.CurHp = 10;
  placed[0]->enemyData.CurHp = 10;
  EXPECT_EQ(enemies.CalEnemyCure(placed[2]), placed[0]);
  placed[0]->SetIsForCuring(true);
  EXPECT_EQ(enemies.CalEnemyCure(placed[2]), placed[1]) << "a medic is already on its way to the nearer one";
  EXPECT_EQ(enemies.GetEnemyTran(placed[1]->GetInstanceId()), placed[1]->transform());
  b.Kill(*placed[1]);
  // The dead enemy object still answers for its id, but the manager no longer finds it among the
  // living.
  EXPECT_EQ(enemies.GetEnemyTran(placed[1]->GetInstanceId()), nullptr);
}

// The boss level of chapter 1: level 10, boss 7 of 800 hit points.
class BossEntrance : public EnemyDeaths {
 protected:
  BossEntrance() : EnemyDeaths(10) {}
};

TEST_F(BossEntrance, TheLastPlannedKillWarnsHalfASecondLaterForThreeSeconds) {
  GroundArea(4);
  b.Plan({{kRifleman, 100}}, 1, 2, 800);
  ASSERT_TRUE(b.Load());
  b.Kill(*b.Enemy(0));
  EXPECT_NE(GameGlobalData::GameState, "GAME_SUCCESS");
  // The checks fall at 0.45, 0.55 and 3.55 s after the kill, around a warning that goes up at 0.5
  // s with true and comes down at 3.5 s with false.
  b.game.Run(0.45f);
  EXPECT_EQ(b.probe->Count("BATTLE_VIEW_BOSSWARNING"), 0);
  b.game.Run(0.1f);
  ASSERT_EQ(b.probe->Count("BATTLE_VIEW_BOSSWARNING"), 1);
  EXPECT_TRUE(b.probe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool());
  b.game.Run(3);
  ASSERT_EQ(b.probe->Count("BATTLE_VIEW_BOSSWARNING"), 2);
  EXPECT_FALSE(b.probe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool());
  // The boss is not part of the planned total, which stays at 1.
  EXPECT_EQ(Count(), (std::vector<int>{0, 1})) << "the count shows every planned enemy dead";
}

TEST_F(BossEntrance, ABossThatCannotEnterIsLoggedAndTheLevelIsWonWithoutIt) {
  // The area has no boss points.
  GroundArea(4);
  b.Plan({{kRifleman, 100}}, 1, 2, 800);
  ASSERT_TRUE(b.Load());
  b.Kill(*b.Enemy(0));
  // Just past the half second at which the boss is due, so the level is won then and not within
  // the kill, and does not wait out the three seconds of warning.
  b.game.Run(0.6f);
  EXPECT_TRUE(b.game.log.Contains("the level is won without it", engine::LogLevel::Error));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
}

TEST_F(BossEntrance, ABossLevelWithoutBossHitPointsIsWonAtTheLastPlannedKill) {
  GroundArea(4);
  // Zero boss hit points mean that no boss follows, even on this level, so the win comes within
  // the kill itself.
  b.Plan({{kRifleman, 100}}, 1, 2, 0);
  ASSERT_TRUE(b.Load());
  b.Kill(*b.Enemy(0));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  // Runs past the half-second mark, where a warning would have shown up.
  b.game.Run(1);
  EXPECT_EQ(b.probe->Count("BATTLE_VIEW_BOSSWARNING"), 0);
}

}  // namespace
