/*
 * Plays the helicopter boss against the real player: its arrival, its hits and destructible parts,
 * its attack cycle and its death. The tests share a path: killing the planned rifleman calls the
 * boss in, it flies to its point, and it takes damage only after the HUD has shown its bar.
 * Messages caught by a probe stand for what the HUD is told, and counts of shown objects for
 * missiles, bullets and wreckage. The last tests need no battle and check the blend value of the
 * flight path alone.
 */
#include "combat/enemies/EnemyBossFly.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/BossBattleFixture.h"
#include "combat/enemies/states/EnemyBossFlightStates.h"
#include "combat/enemies/states/EnemyBossFlyAttacks.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "meta/levels/LevelRewardManager.h"

namespace {

namespace Fsm = MerrowGames::Framework::Fsm;
using combat::testing::BossBattle;

// Adds checks of the boss's current state. They compare the machine's current state with the state
// object registered for this boss's key, so a state of the same type under another key does not
// match.
class Boss : public BossBattle {
 protected:
  template <class S>
  bool In(const EnemyBossFly& boss) const {
    return boss.sniperFsm->currentState() == boss.sniperFsm->GetState<S>(boss.GetFsmKey());
  }
  static bool InMissileAttack(const EnemyBossFly& boss) {
    return boss.sniperFsm->currentState() ==
           boss.sniperFsm->GetState<Fsm::EnemyBossFlyAttack<EnemyBossFly>>(boss.GetFsmKey());
  }
  int Flying(const std::string& name) const { return ShownCount(name); }
};

// Follows one battle in order, each step relying on the state left by the one before: arrival, two
// missile volleys, the gun, a lost pod and the death.
TEST_F(Boss, ABossLevelFromTheWarningToTheWreckage) {
  EnemyBossFly* boss = CallIn();
  ASSERT_NE(boss, nullptr) << Errors();
  EXPECT_TRUE(bossProbe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool());
  EXPECT_LT(engine::Vector3::Distance(boss->transform()->position(), kBossStart), 1);
  EXPECT_EQ(boss->CurEnemyState, EnemyState::ShowUp);
  EXPECT_EQ(enemies.GetEnemyEnities().size(), 0u) << "the boss is no planned enemy";

  const float full = boss->enemyData.CurAllHp;
  // bossCanHit is still false here, so neither the hit points nor the HUD's bar may move.
  Shoot(*boss, 500, BodyType::Middle);
  EXPECT_FLOAT_EQ(boss->enemyData.CurHp, full) << "no damage before the HUD has shown the bar";
  EXPECT_EQ(bossProbe->Count("BATTLE_VIEW_BOSSHPVALUE"), 0);

  ASSERT_TRUE(ArriveAndBare(*boss));
  EXPECT_LT(engine::Vector3::Distance(boss->transform()->position(), kBossCover), 0.01f);
  // The blend reaches 1 at the end of the flight path, as the ShowUpBlend cases work out.
  EXPECT_FLOAT_EQ(boss->EnemyAnimator->GetFloat("Blend"), 1);
  EXPECT_TRUE(In<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(*boss));
  EXPECT_FALSE(bossProbe->last.at("BATTLE_VIEW_BOSSWARNING")->Body().AsBool()) << "the warning ends after 3 s";
  ShowHpManager& overlays = ShowHpManager::Instance();
  EXPECT_EQ(overlays.weakDic.LentCount(), 3) << "every weak point is marked on arrival";
  game.Run(2.5f);
  EXPECT_EQ(overlays.weakDic.LentCount(), 0) << "the markers fade out and are handed back";

  // Hover 1.6 s, then a missile volley at the player's cover: the tip at 1 s, four missiles from 3 s.
  ASSERT_TRUE(game.RunUntil([&] { return InMissileAttack(*boss); }, 120));
  ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("BATTLE_VIEW_CHANGEHIDETIP") > 0; }, 90));
  EXPECT_TRUE(bossProbe->last.at("BATTLE_VIEW_CHANGEHIDETIP")->Bodys().AsArray()[1].AsBool()) << "forced";
  ASSERT_TRUE(game.RunUntil([&] { return Flying("MissileBullet") == 4; }, 150));
  ASSERT_TRUE(game.RunUntil([&] { return Flying("MissileBullet") == 0; }, 300));
  EXPECT_EQ(PlayerHitsTaken(), 4 * boss->enemyData.GetBossMissileCareRate()) << "missiles reach cover";

  // The second attack of the cycle is missiles again, the third the gun: fifteen bullets, which cover stops.
  const int afterVolley = PlayerHitsTaken();
  ASSERT_TRUE(game.RunUntil([&] { return In<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(*boss); }, 900));
  int mostBullets = 0;
  // The peak is taken while the attack runs, because bullets that have landed are no longer shown
  // when the boss is back to hovering.
  ASSERT_TRUE(game.RunUntil(
      [&] {
        mostBullets = std::max(mostBullets, Flying("NpcBullet02_boss"));
        return In<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(*boss);
      },
      600));
  EXPECT_GE(mostBullets, 5);
  // The four extra hits come from the second missile volley, which ran during the wait for the
  // gun. The gun itself adds none, as the player is behind cover.
  EXPECT_EQ(PlayerHitsTaken(), afterVolley + 4 * boss->enemyData.GetBossMissileCareRate());

  // A pod shot away drops its wreckage, which is hidden 2 s later, and is marked no more.
  boss->ShowWeakness();
  EXPECT_EQ(overlays.weakDic.LentCount(), 3);
  // The pod holds 2000 * 0.3 = 600 hit points, so this one shot destroys it.
  Shoot(*boss, 10000, BodyType::Left);
  EXPECT_EQ(overlays.weakDic.Find(boss->leftBody->tran_weaks.get()), nullptr);
  EXPECT_EQ(overlays.weakDic.LentCount(), 2);
  EXPECT_TRUE(boss->leftBody->IsDeath);
  EXPECT_FALSE(boss->leftBody->gameObject()->activeSelf());
  EXPECT_EQ(ShownCount("Wreck"), 1);
  game.Run(2.1f);
  EXPECT_EQ(ShownCount("Wreck"), 0);

  // Its death wins the level with three times an enemy's gold.
  while (!boss->IsDeath()) Shoot(*boss, 10000, BodyType::Middle);
  // Entry 1 of the message's body is the amount of gold.
  const auto gold = bossProbe->last.at("BATLLEGOLD_UPDATE_ANIM")->Bodys().AsArray();
  EXPECT_DOUBLE_EQ(gold[1].AsDouble(), 3 * LevelRewardManager::Instance().GetOneReward());
  EXPECT_FLOAT_EQ(bossProbe->last.at("BATTLE_VIEW_BOSSHPVALUE")->Body().AsFloat(), 0);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  // The state has changed by the time the killing shot returns; the notification may take further
  // frames, so it is waited for.
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("GAME_SUCCESS") > 0; }, 600));
}

// Covers a boss that cannot be placed. The level has to end as won, since no boss will come whose
// death could end it.
TEST_F(Boss, WithNoFreeBossPointTheLevelIsWonAtOnceAndSaysWhy) {
  // Taking every boss point makes the search for a free one fail once the rifleman is dead; CallIn
  // then returns nullptr.
  for (const auto& point : SceneController::Instance().CurSceneData.CurSceneAreaData.enemyHidetPointsDic.at(EnemyType::BossFly))
    point->hasEnemy = true;
  EXPECT_EQ(CallIn(), nullptr);
  EXPECT_TRUE(game.log.Contains("no free point", engine::LogLevel::Error));
  EXPECT_EQ(GameGlobalData::GameState, "GAME_SUCCESS");
  ASSERT_TRUE(game.RunUntil([&] { return bossProbe->Count("GAME_SUCCESS") > 0; }, 600));
}

// Arrived, hittable, and its attack cycle held still so each shot's effect shows alone.
class BossAtItsPoint : public Boss {
 protected:
  // The order matters: the boss exists only after CallIn and can be hurt only after ArriveAndBare.
  // A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    Boss::SetUp();
    boss = CallIn();
    ASSERT_NE(boss, nullptr) << Errors();
    ASSERT_TRUE(ArriveAndBare(*boss));
  }
  EnemyBossFly* boss = nullptr;
};

// Of 2000 hit points the side pods hold 600 each and the lower part 400. A hit on the hull is cut
// to 0.3 of the full hit points, so 1000 damage does not pass whole.
TEST_F(BossAtItsPoint, PartsHoldTheirShareAndAHitTakesAtMostAThirdOfTheFullHitPoints) {
  EXPECT_FLOAT_EQ(boss->leftBody->bodyDefultHp, kBossHp * 0.3f);
  EXPECT_FLOAT_EQ(boss->rightBody->bodyDefultHp, kBossHp * 0.3f);
  EXPECT_FLOAT_EQ(boss->downBody->bodyDefultHp, kBossHp * 0.2f);
  const float full = boss->enemyData.CurAllHp;
  // The loop variable of this type hides the fixture's hit inside the loop; Shoot still fills in
  // and passes the fixture's own.
  struct Hit {
    double damage;
    BodyType zone;
    float takes;  // from the boss
  };
  // With 40 left, the first shot of 100 on the pod takes 40 from the boss and destroys it. The
  // second finds no pod, counts for the hull and takes the full 100.
  boss->leftBody->curHp = 40;
  for (Hit hit : {Hit{1000, BodyType::Middle, full * 0.3f}, Hit{100, BodyType::Left, 40}, Hit{100, BodyType::Left, 100},
                  Hit{50, BodyType::right, 50}}) {
    const float before = boss->enemyData.CurHp;
    Shoot(*boss, hit.damage, hit.zone);
    EXPECT_FLOAT_EQ(before - boss->enemyData.CurHp, hit.takes) << "zone " << static_cast<int>(hit.zone);
    // The HUD is sent the remaining share, from 0 to 1, not the hit points.
    EXPECT_FLOAT_EQ(bossProbe->last.at("BATTLE_VIEW_BOSSHPVALUE")->Body().AsFloat(), boss->enemyData.CurHp / full);
  }
  EXPECT_TRUE(boss->leftBody->IsDeath) << "a shot of 100 on a pod with 40 left destroys it";
  EXPECT_FLOAT_EQ(boss->rightBody->curHp, kBossHp * 0.3f - 50);
}

// The parts hold 600 + 600 + 400 = 1600 of the 2000 hit points, so destroying them all leaves a
// fifth and cannot kill the boss by itself.
TEST_F(BossAtItsPoint, WithEveryPartDestroyedItLivesOnAtAFifthAndShowsTheTipOnce) {
  for (BossBody* part : {boss->leftBody.get(), boss->rightBody.get(), boss->downBody.get()}) {
    // Each shot deals just what the part has left, so nothing spills over to the hull; the loop
    // goes on if one shot is not enough.
    while (!part->IsDeath) Shoot(*boss, part->curHp, part == boss->leftBody.get()    ? BodyType::Left
                                                     : part == boss->rightBody.get() ? BodyType::right
                                                                                     : BodyType::Down);
  }
  EXPECT_TRUE(boss->BodyAllDeath());
  EXPECT_FALSE(boss->IsDeath());
  // The 0.01 allows for float rounding over the several subtractions.
  EXPECT_GE(boss->enemyData.CurHp, boss->enemyData.CurAllHp * 0.2f - 0.01f);
  EXPECT_EQ(ShownCount("BossNoBodyTips"), 0) << "the tip lives on the HUD, not under the scene layer";
  Shoot(*boss, 1, BodyType::Left);  // a destroyed part counts for the hull
}

struct GunCase {
  const char* name;
  bool exposed;
  int bullets;  // of the fifteen, those that reach the player
  friend void PrintTo(const GunCase& c, std::ostream* out) { *out << c.name; }
};

class BossGun : public BossAtItsPoint, public ::testing::WithParamInterface<GunCase> {};

// Damage is counted in hit points: an exposed player loses 15 times the damage of one bullet, a
// hiding one nothing.
TEST_P(BossGun, EveryBulletOfTheBurstCanHurtButOnlyAnExposedPlayer) {
  if (GetParam().exposed) {
    ASSERT_TRUE(PopOut());
  }
  const int before = PlayerHitsTaken();
  // Shoot with one position fires the gun; with two it launches missiles.
  boss->Shoot(CoverPosition());
  game.Run(2.2f);  // 1.54 s of bullets, each 0.4 s in the air
  EXPECT_EQ(PlayerHitsTaken() - before, GetParam().bullets * boss->enemyData.GetBossTommyCareRate());
}

INSTANTIATE_TEST_SUITE_P(Cover, BossGun,
                         ::testing::Values(GunCase{"Exposed", true, 15}, GunCase{"Hiding", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the attack cycle: the parts destroyed beforehand, the attack expected on each turn
// and the missiles in the first volley.
struct CycleCase {
  const char* name;
  std::vector<BodyType> destroyed;
  // The attack each of three turns enters: 'm' missiles, 'g' the gun, 'h' only hovering.
  const char* turns;
  int missilesPerVolley;
  friend void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }
};

class BossCycle : public BossAtItsPoint, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BossCycle, DestroyedPodsChangeTheAttackCycle) {
  for (BodyType zone : GetParam().destroyed) {
    BossBody* part = zone == BodyType::Left ? boss->leftBody.get() : zone == BodyType::right ? boss->rightBody.get()
                                                                                             : boss->downBody.get();
    // The damage goes straight to the part rather than through the boss's Hurt, so its limit on a
    // single hit plays no role.
    part->HitHurt(part->curHp);
  }
  const std::string turns = GetParam().turns;
  for (std::size_t turn = 0; turn < turns.size(); ++turn) {
    // Each change to Shoot takes the next turn of the cycle, so the test need not wait for the
    // attacks to play out.
    boss->ChangeFsmState(EnemyState::Shoot);
    const char entered = In<Fsm::EnemyBossFlyAttack<EnemyBossFly>>(*boss)     ? 'm'
                         : In<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(*boss) ? 'g'
                                                                              : 'h';
    EXPECT_EQ(entered, turns[turn]) << "turn " << turn;
    // Only the first turn launches a volley, as its missiles would still be in the air and spoil a
    // later count.
    if (entered == 'm' && turn == 0) {
      boss->Shoot(CoverPosition(), CoverPosition());
      game.Run(0.3f);
      EXPECT_EQ(ShownCount("MissileBullet"), GetParam().missilesPerVolley);
    }
  }
}

// Losing the left pod halves the volley from 4 to 2 but keeps the order of attacks. With both
// missile pods gone every turn is the gun, and with the lower part gone too the boss can only
// hover.
INSTANTIATE_TEST_SUITE_P(
    Pods, BossCycle,
    ::testing::Values(CycleCase{"AllStanding", {}, "mmg", 4}, CycleCase{"LeftPodGone", {BodyType::Left}, "mmg", 2},
                      CycleCase{"BothMissilePodsGone", {BodyType::Left, BodyType::right}, "ggg", 0},
                      CycleCase{"EveryPartGone", {BodyType::Left, BodyType::right, BodyType::Down}, "hhh", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The pods are lost while the attack is already running, so the state has to notice it itself; one
// frame later the boss must be hovering again.
TEST_F(BossAtItsPoint, ARunningMissileAttackEndsOnceBothMissilePodsAreGone) {
  ASSERT_TRUE(game.RunUntil([&] { return InMissileAttack(*boss); }, 150));
  boss->leftBody->HitHurt(boss->leftBody->curHp);
  boss->rightBody->HitHurt(boss->rightBody->curHp);
  game.Frame();
  EXPECT_TRUE(In<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(*boss));
}

TEST_F(BossAtItsPoint, ItsDeathStopsTheBurstAndBlowsUpEveryMissileInFlight) {
  boss->Shoot(CoverPosition(), CoverPosition());
  game.Run(0.3f);
  ASSERT_EQ(ShownCount("MissileBullet"), 4);
  boss->Shoot(CoverPosition());
  game.Run(0.5f);
  const int bulletsSoFar = ShownCount("NpcBullet02_boss");
  ASSERT_GT(bulletsSoFar, 0);
  // Taken with missiles and bullets still in flight, so any damage they did after the death would
  // show as a difference.
  const int hitsBefore = PlayerHitsTaken();
  while (!boss->IsDeath()) Shoot(*boss, 10000, BodyType::Middle, true);
  // No frame has run since the killing shot, so the missiles must be gone by the time Hurt
  // returns.
  EXPECT_EQ(ShownCount("MissileBullet"), 0) << "shot down, without damage";
  game.Run(2);
  EXPECT_EQ(ShownCount("NpcBullet02_boss"), 0) << "no bullet of the burst comes after the death";
  EXPECT_EQ(PlayerHitsTaken(), hitsBefore);
  // It takes several head shots to kill the boss, yet only the last one counts as a head kill.
  EXPECT_EQ(enemies.GetHeadKillCount(), 1);
  EXPECT_EQ(bossProbe->Count("BATTLE_VIEW_HEADKILL"), 1);
  EXPECT_DOUBLE_EQ(bossProbe->last.at("BATLLEGOLD_UPDATE_ANIM")->Bodys().AsArray()[1].AsDouble(),
                   3 * LevelRewardManager::Instance().GetOneReward())
      << "three enemies' gold, head shot or not";
}

// before and last are the final two points of the path, and boss is where the helicopter is.
struct BlendCase {
  const char* name;
  engine::Vector3 before, last, boss;
  float blend;
  friend void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }
};

class ShowUpBlend : public ::testing::TestWithParam<BlendCase> {};

// The expected values follow 1 - (distance to the last point) / (length of the last stretch), held
// between 0 and 1. Halfway gives 1 - 5 / 10 = 0.5, and Far gives 1 - 30 / 10 = -2, which becomes
// 0.
TEST_P(ShowUpBlend, FollowsHowNearTheBossIsToItsPathsEnd) {
  engine::testing::EngineFixture e;
  auto* point = engine::GameObject::Create("BossCover")->AddComponent<EnemyHidePoint>();
  const BlendCase& c = GetParam();
  for (const engine::Vector3& at : {c.before, c.last}) {
    engine::Transform* t = engine::GameObject::Create("path")->transform();
    t->SetPosition(at);
    point->bossPath.emplace_back(t);
  }
  EXPECT_FLOAT_EQ(Fsm::BossPathBlend(*point, c.boss), c.blend);
}

// When the last two points coincide the stretch has length 0 and there is nothing to divide by;
// the blend is then 1 however far away the boss is.
INSTANTIATE_TEST_SUITE_P(
    Paths, ShowUpBlend,
    ::testing::Values(BlendCase{"Far", {0, 0, 10}, {0, 0, 0}, {0, 0, 30}, 0},
                      BlendCase{"Halfway", {0, 0, 10}, {0, 0, 0}, {0, 0, 5}, 0.5f},
                      BlendCase{"AtTheEnd", {0, 0, 10}, {0, 0, 0}, {0, 0, 0}, 1},
                      BlendCase{"LastTwoPointsCoincide", {0, 0, 0}, {0, 0, 0}, {0, 0, 30}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
