/*
 * Checks how one enemy reacts to hits, to the level's balance and to its own death, by loading
 * small real battles and stepping game time by hand. Battle lays out covers and loads a plan of
 * pairs, EnemyID first and hit points second; b.Enemy(0) then gives the first living enemy. Settle
 * forces a state and lets the animator come to rest, and b.Shoot or b.Kill delivers the hit.
 * EnemyManager and LevelManager are singletons shared with the battle, so their fields are set
 * before whatever reads them.
 */
#include "combat/enemies/EnemyEnity.h"

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBattleFixture.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyManager.h"
#include "meta/levels/LevelManager.h"

namespace {

using enemies::testing::EnemyBattle;

constexpr int kRifleman = 1;  // AttackValue 6
constexpr int kMedic = 19;
constexpr int kSniper = 4;

class EnemyEnityTest : public ::testing::Test {
 protected:
  // Four ground covers and a raised one, far apart; the enemies stand on patrol.
  void Battle(const std::vector<std::pair<int, int>>& plan) {
    // Six ground covers stand 20 apart along x and two raised ones at height 4, so a patrol has a
    // long walk between points.
    b.Area({EnemyBattle::Cover(EnemyType::Bottom, {0, 0, 10}), EnemyBattle::Cover(EnemyType::Bottom, {20, 0, 10}),
            EnemyBattle::Cover(EnemyType::Bottom, {40, 0, 10}), EnemyBattle::Cover(EnemyType::Bottom, {60, 0, 10}),
            EnemyBattle::Cover(EnemyType::Bottom, {80, 0, 10}), EnemyBattle::Cover(EnemyType::Bottom, {100, 0, 10}),
            EnemyBattle::Cover(EnemyType::Upper, {0, 4, 20}), EnemyBattle::Cover(EnemyType::Upper, {20, 4, 20})});
    b.Plan(plan, static_cast<int>(plan.size()), 6);
    // A fatal assertion ends only this helper. The calling test carries on, though it is already
    // marked as failed.
    ASSERT_TRUE(b.Load());
    ASSERT_EQ(b.Alive().size(), plan.size());
  }
  // Puts the enemy in `state` and lets its animator finish the fades (a hit during a fade is ignored).
  void Settle(EnemyEnity& enemy, EnemyState state) {
    // Game time runs during the fade, so the state machine may move on; a test that needs the
    // state to hold checks it again, as the one for running enemies does.
    enemy.ChangeFsmState(state);
    b.game.Run(0.4f);
    ASSERT_FALSE(enemy.EnemyAnimator->IsInTransition(0));
  }

  EnemyBattle b;
};

TEST_F(EnemyEnityTest, AHitStrikesBackFleesOrDoesNothingByHitPointsAndState) {
  struct Case {
    float hpShareAfterHit;
    EnemyState before;
    bool warningUp;
    EnemyState after;
  };
  // The same hit gives different answers by what it leaves. In SquatLooking 60 % strikes back, 45
  // % flees and 20 % strikes back again. In Shoot, 45 % flees only while no warning is up.
  const std::vector<Case> cases = {
      {0.6f, EnemyState::SquatLooking, false, EnemyState::Shoot},
      {0.45f, EnemyState::SquatLooking, false, EnemyState::Run},
      {0.2f, EnemyState::SquatLooking, false, EnemyState::Shoot},
      {0.45f, EnemyState::StandbyLooking, false, EnemyState::Run},
      {0.45f, EnemyState::Shoot, true, EnemyState::Shoot},
      {0.45f, EnemyState::Shoot, false, EnemyState::Run},
      {0.6f, EnemyState::StandLook, false, EnemyState::StandLook},
  };
  for (const Case& c : cases) {
    // One fixture serves every row, so the previous row's enemy has to go first: Battle expects
    // exactly as many living enemies as the plan has entries.
    EnemyManager::Instance().DestroyAll();
    Battle({{kRifleman, 1000}});
    EnemyEnity& enemy = *b.Enemy(0);
    Settle(enemy, c.before);
    // Set after settling, because an attack raises this flag itself once its warning begins.
    enemy.IsNoRunToAttak = c.warningUp;
    const float full = enemy.enemyData.CurAllHp;
    // The damage is a share of the enemy's own full hit points, so scaling by the assist does not
    // shift the rows: with 1000 and a share of 0.45 the hit takes 550 and leaves 450.
    b.Shoot(enemy, full * (1 - c.hpShareAfterHit));
    EXPECT_EQ(enemy.CurEnemyState, c.after) << c.hpShareAfterHit << " of its hit points in state "
                                            << static_cast<int>(c.before);
    EXPECT_EQ(enemy.IsEscapeByShoot, c.before == EnemyState::Shoot && c.after == EnemyState::Run);
  }
}

TEST_F(EnemyEnityTest, AHitWhileRunningReroutesOnceToTheNearestFreePoint) {
  Battle({{kRifleman, 1000}});
  EnemyEnity& enemy = *b.Enemy(0);
  Settle(enemy, EnemyState::Run);
  ASSERT_EQ(enemy.CurEnemyState, EnemyState::Run);
  b.Shoot(enemy, 10);
  EXPECT_TRUE(enemy.IsBreakMove);
  EXPECT_EQ(enemy.CurEnemyState, EnemyState::Run);
  b.game.Run(0.2f);
  // Read after the first hit and a short run, so this is the point chosen by the reroute, which
  // the second hit must leave alone.
  EnemyHidePoint* point = EnemyManager::Instance().GetEnemyHideByInstanceId(enemy.GetInstanceId());
  b.Shoot(enemy, 10);
  EXPECT_EQ(EnemyManager::Instance().GetEnemyHideByInstanceId(enemy.GetInstanceId()), point)
      << "a second hit on the way changes nothing";
}

// Rounding would give 8 and 7 for the first two values, 7.74 and 6.58, so they prove the
// truncation. The enemy is already loaded when the assist changes, so the damage is worked out at
// each call.
TEST_F(EnemyEnityTest, TheDamageToThePlayerIsTheAttackTimesTheLevelsBuffAndTheAssistTruncated) {
  Battle({{kRifleman, 100}});
  EnemyEnity& enemy = *b.Enemy(0);
  // Level 9: attack buff 1.29. 6 x 1.29 = 7.74.
  EXPECT_EQ(enemy.enemyData.GetcareRate(), 7);
  LevelManager& levels = LevelManager::Instance();
  levels.isChallengeNewLv = true;
  levels.failTimes = 6;  // the loss assist at its strongest: fire x 0.85
  EXPECT_EQ(enemy.enemyData.GetcareRate(), 6);  // 6.58
  // Cleared first, so that the expected 8.127 holds the win factor alone: 6 x 1.29 x 1.05.
  levels.failTimes = 0;
  levels.winTimes = 6;  // fire x 1.05
  EXPECT_EQ(enemy.enemyData.GetcareRate(), 8);  // 8.127
}

TEST_F(EnemyEnityTest, AnEnemyIsHandedOutWithTheHitPointsTheAssistGivesAtThatMoment) {
  LevelManager& levels = LevelManager::Instance();
  levels.isChallengeNewLv = true;
  // Has to be set before Battle, since the hit points are scaled when the enemy is handed out: 500
  // x 0.96 = 480, for both the full and the current value.
  levels.failTimes = 2;  // hit points x 0.96
  Battle({{kRifleman, 500}});
  EXPECT_FLOAT_EQ(b.Enemy(0)->enemyData.CurAllHp, 480);
  EXPECT_FLOAT_EQ(b.Enemy(0)->enemyData.CurHp, 480);
}

TEST_F(EnemyEnityTest, AHitOnAGroundEnemyWakesTheMedicsButNotOnARaisedOneOrOneBeingHealed) {
  struct Case {
    int hitId;
    bool beingHealed;
    bool medicWakes;
  };
  for (Case c : {Case{kRifleman, false, true}, Case{kSniper, false, false}, Case{kRifleman, true, false}}) {
    EnemyManager::Instance().DestroyAll();
    Battle({{kMedic, 100}, {c.hitId, 1000}});
    auto* medic = dynamic_cast<EnemyCure*>(b.Enemy(0));
    ASSERT_NE(medic, nullptr);
    EnemyEnity& hit = *b.Enemy(1);
    // Run is the sign that the medic woke, so he first settles in another state.
    Settle(*medic, EnemyState::SquatLooking);
    hit.isForCuring = c.beingHealed;
    b.Shoot(hit, 10);
    EXPECT_EQ(medic->CurEnemyState == EnemyState::Run, c.medicWakes) << "EnemyID " << c.hitId;
  }
}

TEST_F(EnemyEnityTest, AHitFlinchesTheBoneWhichTurnsBackToRest) {
  Battle({{kRifleman, 1000}});
  EnemyEnity& enemy = *b.Enemy(0);
  b.Shoot(enemy, 10);
  // Euler angles read back from 0 to 360, so 345 is a turn of -15 degrees. The check for rest
  // compares whole rotations instead, because a tiny negative angle would read as nearly 360.
  EXPECT_NEAR(enemy.HurtTranRoot->localEulerAngles().x, 345, 0.01f);
  b.game.Run(1);
  EXPECT_LT(engine::Quaternion::Angle(enemy.HurtTranRoot->localRotation(), engine::Quaternion::identity), 0.05f);
}

TEST_F(EnemyEnityTest, TheDissolveIsClampedAndReachesEveryMaterial) {
  Battle({{kRifleman, 100}});
  EnemyEnity& enemy = *b.Enemy(0);
  for (auto [given, kept] : std::vector<std::pair<float, float>>{{0.4f, 0.4f}, {1.7f, 1}, {-3, 0}}) {
    enemy.DissovleEffect(given);
    EXPECT_FLOAT_EQ(enemy.CurDissovleThreshold, kept);
    for (const auto& renderer : enemy.DissolveRender)
      EXPECT_FLOAT_EQ(renderer->materials().front()->GetFloat("_Threshold"), kept);
  }
}

TEST_F(EnemyEnityTest, ADeadEnemyIsGoneTwoSecondsLaterHavingDissolvedFromTwoThirdsOfASecond) {
  Battle({{kRifleman, 100}});
  // The Ref keeps hold of this enemy after its death, when b.Enemy(0) no longer returns it.
  engine::Ref<EnemyEnity> enemy = b.Enemy(0);
  b.Kill(*enemy);
  EXPECT_EQ(enemy->CurEnemyState, EnemyState::Dead);
  // The checks bracket two moments: 0.6 s and 0.8 s lie around the start of the dissolve, 1.95 s
  // and 2.05 s around the removal.
  b.game.Run(0.6f);
  EXPECT_FLOAT_EQ(enemy->CurDissovleThreshold, 0);
  EXPECT_TRUE(enemy->IsShowShadow);
  b.game.Run(0.2f);
  EXPECT_GT(enemy->CurDissovleThreshold, 0);
  EXPECT_FALSE(enemy->IsShowShadow);
  b.game.Run(1.15f);
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  b.game.Run(0.1f);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_EQ(enemy->CurEnemyState, EnemyState::None);
}

TEST_F(EnemyEnityTest, APatrolCutShortByAHitRunsOnAtFullSpeedAndBrakesWhereItArrives) {
  Battle({{kRifleman, 1000}});
  EnemyEnity& enemy = *b.Enemy(0);
  // On its way between its point and the partner 20 m off, past the animator's fade.
  ASSERT_TRUE(b.game.RunUntil(
      [&] {
        return enemy.CurEnemyState == EnemyState::WalkLook && enemy.AIAgent->remainingDistance() > 5 &&
               !enemy.EnemyAnimator->IsInTransition(0);
      },
      30 * 60));
  // A patrol walks at a third of curSpeed. The flight has to set the speed back, or the enemy
  // would creep to its cover.
  ASSERT_FLOAT_EQ(enemy.AIAgent->speed(), enemy.curSpeed / 3);
  b.Shoot(enemy, enemy.enemyData.CurAllHp * 0.55f);  // 45 % left: it flees
  ASSERT_EQ(enemy.CurEnemyState, EnemyState::Run);
  EXPECT_FLOAT_EQ(enemy.AIAgent->speed(), enemy.curSpeed);
  EXPECT_TRUE(enemy.AIAgent->autoBraking());
  EXPECT_TRUE(b.game.RunUntil([&] { return enemy.CurEnemyState != EnemyState::Run; }, 30 * 60))
      << "it reaches its new cover";
}

TEST_F(EnemyEnityTest, ThePlayersFirstShotEndsEveryPatrolAtFullSpeed) {
  Battle({{kRifleman, 100}, {kRifleman, 100}});
  for (const auto& enemy : b.Alive()) {
    ASSERT_TRUE(enemy->CurEnemyState == EnemyState::WalkLook || enemy->CurEnemyState == EnemyState::StandLook);
  }
  EnemyManager::Instance().SetPlayerShoot();
  // A single frame is enough for the whole group to break off, whether an enemy was walking or
  // pausing at a point.
  b.game.Frame();
  for (const auto& enemy : b.Alive()) {
    EXPECT_EQ(enemy->CurEnemyState, EnemyState::Run);
    EXPECT_FLOAT_EQ(enemy->AIAgent->speed(), enemy->curSpeed);
  }
}

}  // namespace
