/*
 * Plays small battles through EnemyManager and checks when, where and in what state enemies
 * appear. A test lays out cover and start points with b.Area, gives b.Plan the entries, the
 * opening count and the alive cap, and then calls b.Load, which places the opening enemies. Later
 * entries wait for SetPlayerShoot, and b.game.Run moves the clock through their delays. The
 * manager is a singleton, so a second battle within one test needs DestroyAll first.
 */
#include <gtest/gtest.h>

#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyBattleFixture.h"
#include "core/app/GameManager.h"

namespace {

using enemies::testing::EnemyBattle;

constexpr int kRifleman = 1;  // EnemyID of the table's smallest rifleman
constexpr int kSniper = 4;    // a raised enemy
constexpr float kFrame = engine::testing::EngineFixture::kFrame;

class EnemySpawn : public ::testing::Test {
 protected:
  EnemyManager& enemies = EnemyManager::Instance();
  EnemyBattle b;

  // Ground cover points at 10 m, 12 m ... and one ground start point far off.
  void GroundArea(int covers) {
    std::vector<enemies::testing::PointAt> points;
    // Covers stand 2 m apart along x at z 10: three of them are at x 0, 2 and 4.
    for (int i = 0; i < covers; ++i) points.push_back(EnemyBattle::Cover(EnemyType::Bottom, {2.0f * i, 0, 10}));
    points.push_back(EnemyBattle::Start(EnemyType::Bottom, {0, 0, 30}));
    b.Area(points);
  }
  // The parentheses choose the count-and-value constructor: 5 gives five equal entries of EnemyID
  // 1 with 100 hit points.
  std::vector<std::pair<int, int>> Riflemen(int count) { return std::vector<std::pair<int, int>>(count, {kRifleman, 100}); }
  std::vector<int> CountBody() const { 
    // at() throws if no count was sent yet, where operator[] would add an empty entry for the
    // arrow to dereference.
    auto sent = b.probe->last.at("BATTLE_VIEW_ENEMYCOUNT")->Bodys().AsArray();
    return {sent[0].AsInt(), sent[1].AsInt()};
  }
};

TEST_F(EnemySpawn, TheOpeningEnemiesStandInCoverOnPatrolAndTheCountShowsThePlan) {
  GroundArea(3);
  b.Plan(Riflemen(5), 2, 3);
  ASSERT_TRUE(b.Load());
  ASSERT_EQ(b.Alive().size(), 2u);
  for (const auto& enemy : b.Alive()) {
    EnemyHidePoint* point = enemies.GetEnemyHideByInstanceId(enemy->GetInstanceId());
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->hasEnemy);
    EXPECT_LT(engine::Vector3::Distance(enemy->transform()->position(), point->transform()->position()), 0.1f);
    EXPECT_TRUE(enemy->CurEnemyState == EnemyState::WalkLook || enemy->CurEnemyState == EnemyState::StandLook);
    EXPECT_TRUE(enemy->AIAgent->enabled());
  }
  // The count covers all five planned entries, not the two that stand in the scene.
  EXPECT_EQ(CountBody(), (std::vector<int>{5, 5}));
  b.game.Run(3);  // no shot yet: nobody comes from the start point
  EXPECT_EQ(b.Alive().size(), 2u);
}

TEST_F(EnemySpawn, TheOpeningCountIsCheckedAgainstTheCapOnceAndStopsAtAFullPointList) {
  // Enough points for every opening enemy and its patrol partner, or a single one.
  struct Case {
    int covers, autoEnemy, cap;
    std::size_t placed;
  };
  // With cap 2 all three opening enemies are still placed, since the cap is not applied again per
  // enemy. A single cover stops the placing at one, and cap 0 places both of its enemies but logs
  // the warning checked below.
  for (Case c : {Case{8, 3, 2, 3}, Case{1, 3, 5, 1}, Case{8, 2, 0, 2}}) {
    EnemyManager::Instance().DestroyAll();
    GroundArea(c.covers);
    b.Plan(Riflemen(6), c.autoEnemy, c.cap);
    ASSERT_TRUE(b.Load());
    EXPECT_EQ(b.Alive().size(), c.placed) << c.covers << " covers, " << c.autoEnemy << " opening, cap " << c.cap;
  }
  EXPECT_TRUE(b.game.log.Contains("MaxEnemyNum 0", engine::LogLevel::Warning));
}

TEST_F(EnemySpawn, AnEntryWithoutAFreePointOfItsTypeIsTheFirstToComeFromAStartPoint) {
  b.Area({EnemyBattle::Cover(EnemyType::Upper, {0, 4, 10}), EnemyBattle::Start(EnemyType::Upper, {5, 4, 30})});
  // The differing hit points tell the entries apart. Entry 0 takes the only Upper cover, so entry
  // 1 is left over although two opening enemies were asked for.
  b.Plan({{kSniper, 100}, {kSniper, 150}, {kSniper, 200}}, 2, 3);
  ASSERT_TRUE(b.Load());
  ASSERT_EQ(b.Alive().size(), 1u);
  enemies.SetPlayerShoot();
  b.game.Run(1);
  ASSERT_EQ(b.Alive().size(), 1u) << "no free point: the chain waits";
  // The kill frees the cover, which lets the waiting chain go on.
  b.Kill(*b.Enemy(0));
  b.game.Run(0.5f + 2 * kFrame);
  ASSERT_EQ(b.Alive().size(), 1u);
  EXPECT_FLOAT_EQ(b.Enemy(0)->enemyData.CurAllHp, 150) << "entry 1 comes next";
  // It has only just appeared and its run has not begun, so it is still at the start point.
  EXPECT_LT(engine::Vector3::Distance(b.Enemy(0)->transform()->position(), {5, 4, 30}), 0.5f);
}

TEST_F(EnemySpawn, TheFirstShotSchedulesOneSpawnHalfASecondLaterAndFurtherShotsNoMore) {
  GroundArea(4);
  b.Plan(Riflemen(6), 1, 3);
  ASSERT_TRUE(b.Load());
  ASSERT_EQ(b.Alive().size(), 1u);
  enemies.SetPlayerShoot();
  // A second chain would bring two enemies at 0.5 s, and the count of 2 below would become 3.
  enemies.SetPlayerShoot();
  b.game.Run(0.45f);
  EXPECT_EQ(b.Alive().size(), 1u);
  // Now 0.55 s after the shot, just past the first spawn; the next step ends at 1.05 s, just past
  // the second.
  b.game.Run(0.1f);
  EXPECT_EQ(b.Alive().size(), 2u);
  b.game.Run(0.5f);
  EXPECT_EQ(b.Alive().size(), 3u);
  b.game.Run(2);
  EXPECT_EQ(b.Alive().size(), 3u) << "the alive cap holds";
}

TEST_F(EnemySpawn, ASpawnFadesInOverASecondAndRunsHalfASecondAfterItAppears) {
  GroundArea(3);
  b.Plan(Riflemen(3), 0, 3);
  ASSERT_TRUE(b.Load());
  enemies.SetPlayerShoot();
  // Stops as soon as the enemy appears, so the times below count from its appearance.
  ASSERT_TRUE(b.game.RunUntil([&] { return !b.Alive().empty(); }));
  EnemyEnity* spawned = b.Enemy(0);
  EXPECT_FLOAT_EQ(spawned->CurDissovleThreshold, 1);
  EXPECT_FALSE(spawned->IsShowShadow);
  EXPECT_EQ(spawned->transform()->position(), engine::Vector3(0, 0, 30));
  b.game.Run(0.4f);
  EXPECT_NE(spawned->CurEnemyState, EnemyState::Run);
  // The threshold falls from 1 to 0 in a second, so after 0.4 s it is near 0.6.
  EXPECT_GT(spawned->CurDissovleThreshold, 0.4f);
  b.game.Run(0.15f);
  EXPECT_EQ(spawned->CurEnemyState, EnemyState::Run);
  b.game.Run(0.5f);
  EXPECT_FLOAT_EQ(spawned->CurDissovleThreshold, 0);
  EXPECT_TRUE(spawned->IsShowShadow);
}

TEST_F(EnemySpawn, PauseDuringAPendingSpawnDelaysItByThePauseAndTheTeardownCancelsIt) {
  GroundArea(3);
  b.Plan(Riflemen(3), 0, 3);
  ASSERT_TRUE(b.Load());
  enemies.SetPlayerShoot();
  // Uses up half of the 0.5 s delay. After the pause, 0.2 s more makes 0.45 s and still no enemy;
  // another 0.1 s makes 0.55 s and it is there.
  b.game.Run(0.25f);
  ApplicationFacade::Instance().SendNotification("GAME_PAUSE");
  b.game.Run(3);
  EXPECT_TRUE(b.Alive().empty());
  ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("pause"));
  b.game.Run(0.2f);
  EXPECT_TRUE(b.Alive().empty());
  b.game.Run(0.1f);
  ASSERT_EQ(b.Alive().size(), 1u);
  enemies.DestroyAll();
  b.game.Run(2);
  EXPECT_TRUE(b.Alive().empty()) << "the next spawn was pending at the teardown";
}

TEST_F(EnemySpawn, ThePauseHoldsASpawnedEnemysDelayedRun) {
  GroundArea(3);
  b.Plan(Riflemen(1), 0, 3);
  ASSERT_TRUE(b.Load());
  enemies.SetPlayerShoot();
  ASSERT_TRUE(b.game.RunUntil([&] { return !b.Alive().empty(); }));
  ApplicationFacade::Instance().SendNotification("GAME_PAUSE");
  b.game.Run(2);
  EXPECT_NE(b.Enemy(0)->CurEnemyState, EnemyState::Run);
  ApplicationFacade::Instance().SendNotification("GAME_CONTINUE", engine::Value("pause"));
  // The pause came right at the appearance, so nearly the whole half second was still to run.
  b.game.Run(0.55f);
  EXPECT_EQ(b.Enemy(0)->CurEnemyState, EnemyState::Run);
}

TEST_F(EnemySpawn, AnEnemyKilledBeforeItsRunBeginsStaysDeadAndIsNotFadedBackIn) {
  GroundArea(3);
  b.Plan(Riflemen(2), 0, 1);
  ASSERT_TRUE(b.Load());
  enemies.SetPlayerShoot();
  ASSERT_TRUE(b.game.RunUntil([&] { return !b.Alive().empty(); }));
  engine::Ref<EnemyEnity> spawned = b.Enemy(0);
  b.game.Run(0.2f);
  b.Kill(*spawned);
  // This ends 1.4 s after the appearance, past both the delayed run and the full fade-in, so
  // either one would show if the death had not stopped it.
  b.game.Run(1.2f);
  EXPECT_TRUE(spawned->IsDeath());
  EXPECT_EQ(spawned->CurEnemyState, EnemyState::Dead);
  EXPECT_FALSE(spawned->IsShowShadow);
  EXPECT_GT(spawned->CurDissovleThreshold, 0.5f) << "dissolving as it dies, not faded in";
}

TEST_F(EnemySpawn, TheTeardownFreesEveryHeldPointAndEmptiesThePools) {
  GroundArea(3);
  b.Plan(Riflemen(3), 2, 3);
  ASSERT_TRUE(b.Load());
  // The points are looked up through their enemies, so they must be collected before the teardown.
  std::vector<engine::Ref<EnemyHidePoint>> held;
  for (const auto& enemy : b.Alive()) held.emplace_back(enemies.GetEnemyHideByInstanceId(enemy->GetInstanceId()));
  engine::Ref<EnemyEnity> first = b.Enemy(0);
  enemies.DestroyAll();
  b.game.Frame();
  for (const auto& point : held) EXPECT_FALSE(point->hasEnemy);
  EXPECT_TRUE(b.Alive().empty());
  EXPECT_TRUE(enemies.GetEnemyPool().empty());
  EXPECT_EQ(first, nullptr) << "pooled enemies are destroyed";
  // Two machines for the two opening enemies; the third entry never spawned.
  EXPECT_EQ(GameManager::EnemyFsmMgr()->fsmCount(), 2) << "their machines stay until the flow shuts the manager";
}

TEST_F(EnemySpawn, AReusedEnemyStartsAfreshFromItsPool) {
  GroundArea(4);
  // The third entry has 300 hit points so that a reused copy still carrying its old values would
  // be noticed.
  b.Plan({{kRifleman, 100}, {kRifleman, 100}, {kRifleman, 300}}, 1, 1);
  ASSERT_TRUE(b.Load());
  engine::Ref<EnemyEnity> first = b.Enemy(0);
  b.Shoot(*first, 30);
  b.Kill(*first);
  enemies.SetPlayerShoot();
  b.game.Run(2.1f);  // the corpse is gone after 2 s; the second entry came as a new copy meanwhile
  ASSERT_EQ(b.Alive().size(), 1u);
  ASSERT_NE(b.Enemy(0), first.get());
  b.Kill(*b.Enemy(0));
  b.game.Run(0.5f + 2 * kFrame);
  ASSERT_EQ(b.Alive().size(), 1u);
  EXPECT_EQ(b.Enemy(0), first.get());
  EXPECT_FALSE(first->IsDeath());
  EXPECT_FLOAT_EQ(first->enemyData.CurHp, 300);
  EXPECT_FLOAT_EQ(first->enemyData.CurAllHp, 300);
  EXPECT_EQ(first->enemyData.DeathHitTimes, 0);
  // Three entries were served by two copies.
  EXPECT_EQ(enemies.GetEnemyPool().at("Enemy1").Items().size(), 2u);
}

}  // namespace
