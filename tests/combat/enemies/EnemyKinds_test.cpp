// Each kind's attack on its timeline: the rifleman's and the shield man's bursts, the sniper's sweep, the
// throw token of the grenadier and the rocket man, the medic's healing.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBattleFixture.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyGrenadier.h"
#include "combat/enemies/EnemyRocket.h"
#include "combat/enemies/EnemySniper.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/enemies/NpcBullets01.h"
#include "combat/enemies/states/EnemySniperAttack.h"
#include "combat_screens/overlays/ShowHpManager.h"

namespace {

using enemies::testing::EnemyBattle;

constexpr int kRifleman = 1;
constexpr int kSniper = 4;
constexpr int kShieldMan = 10;
constexpr int kGrenadier = 13;
constexpr int kRocketMan = 16;
constexpr int kMedic = 19;  // SkillValue 0.2

// Counts only items in use: a pool also keeps inactive ones for reuse, and empty entries are
// skipped.
int Active(const std::vector<engine::Ref<engine::Transform>>& pool) {
  return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const engine::Ref<engine::Transform>& item) {
    return item && item->gameObject()->activeInHierarchy();
  }));
}

class EnemyKinds : public ::testing::Test {
 protected:
  void Battle(const std::vector<std::pair<int, int>>& plan) {
    std::vector<enemies::testing::PointAt> points;
    for (int i = 0; i < 8; ++i) points.push_back(EnemyBattle::Cover(EnemyType::Bottom, {6.0f * i, 0, 10}));
    for (int i = 0; i < 4; ++i) points.push_back(EnemyBattle::Cover(EnemyType::Upper, {6.0f * i, 4, 20}));
    b.Area(points);
    b.Plan(plan, static_cast<int>(plan.size()), 6);
    ASSERT_TRUE(b.Load());
    ASSERT_EQ(b.Alive().size(), plan.size());
  }
  // Seconds until `done` holds, at most `limit`.
  float Until(const std::function<bool()>& done, float limit) {
    // `done` is asked before each frame, so it can record values while it waits, and a condition
    // that already holds returns 0 without running a frame. On a timeout the result is at least
    // `limit`, which is why callers assert that it is less.
    float waited = 0;
    while (!done() && waited < limit) {
      b.game.Frame();
      waited += engine::testing::EngineFixture::kFrame;
    }
    return waited;
  }

  EnemyManager& enemies = EnemyManager::Instance();
  EnemyBattle b;
};

TEST_F(EnemyKinds, BurstsLeaveThreeBulletsOnTheirKindsSpacing) {
  struct Case {
    int id;
    float spacing;
  };
  for (Case c : {Case{kRifleman, 0.11f}, Case{kShieldMan, 0.3f}}) {
    EnemyManager::Instance().DestroyAll();
    Battle({{c.id, 100}});
    EnemyEnity& enemy = *b.Enemy(0);
    const engine::Vector3 target = enemy.transform()->position() + engine::Vector3(0, 1, -15);
    // Shoot is called directly, without the Shoot state, so no warning or wait comes before the
    // first bullet.
    enemy.Shoot(target, target);
    b.game.Frame();
    EXPECT_EQ(Active(enemies.NpcBullets()), 1) << "EnemyID " << c.id;
    b.game.Run(c.spacing);
    EXPECT_EQ(Active(enemies.NpcBullets()), 2) << "EnemyID " << c.id;
    b.game.Run(c.spacing);
    EXPECT_EQ(Active(enemies.NpcBullets()), 3) << "EnemyID " << c.id;
    // One burst adds one entry, however many bullets it fires. The rifleman's burst lasts two
    // spacings, 2 x 0.11 = 0.22 s, so the tests below run 0.25 s to see it whole.
    EXPECT_EQ(enemy.shootTimeList.size(), 1u);
  }
}

TEST_F(EnemyKinds, OnlyTheThirdBulletOfABurstCanCarryDamage) {
  Battle({{kRifleman, 100}});
  EnemyEnity& enemy = *b.Enemy(0);
  // With a certain hit the first two bullets still carry no callback, so their harmlessness comes
  // from their place in the burst and not from luck.
  enemy.enemyData.CurEnemyConfig.HitRate = 1;  // every burst's roll succeeds
  const engine::Vector3 target = enemy.transform()->position() + engine::Vector3(0, 1, -15);
  enemy.Shoot(target, target);
  b.game.Run(0.25f);
  std::vector<NpcBullets01*> bullets;
  for (const auto& item : enemies.NpcBullets()) bullets.push_back(item->GetComponent<NpcBullets01>());
  ASSERT_EQ(bullets.size(), 3u);
  EXPECT_FALSE(bullets[0]->HitCallBack);
  EXPECT_FALSE(bullets[1]->HitCallBack);
  EXPECT_TRUE(bullets[2]->HitCallBack);
  EXPECT_EQ(bullets[2]->TargetHitPos, target);
}

TEST_F(EnemyKinds, EachBurstDrawsItsAimOffsetsFromAFreshListWithoutPuttingThemBack) {
  Battle({{kRifleman, 100}});
  EnemyEnity& enemy = *b.Enemy(0);
  enemy.enemyData.CurEnemyConfig.HitRate = 0;  // no bullet aims exactly: each takes an offset
  const engine::Vector3 target = enemy.transform()->position() + engine::Vector3(0, 1, -15);
  // Three of five entries are drawn, so a burst lacks a side offset only if it takes all three
  // zeros, one choice in ten. With even draws about 11 of 12 bursts have one. A list that was
  // never refilled could serve its two side offsets to at most two bursts, far below the threshold
  // of 6.
  int burstsWithASideOffset = 0;
  for (int burst = 0; burst < 12; ++burst) {
    enemy.Shoot(target, target);
    b.game.Run(0.25f);
    const auto& bullets = enemies.NpcBullets();
    // At least three, not exactly three: the pool may also hold inactive bullets from earlier
    // bursts.
    ASSERT_GE(bullets.size(), 3u);
    // The three bullets of this burst are the active ones: the earlier bursts' went back to the pool.
    std::vector<float> offsets;
    for (const auto& item : bullets) {
      if (item->gameObject()->activeInHierarchy())
        offsets.push_back(item->GetComponent<NpcBullets01>()->TargetHitPos.x - target.x);
    }
    ASSERT_EQ(offsets.size(), 3u);
    // In cover the list is 0, -1, 0, 1, 0: a burst never draws -1 or 1 twice.
    EXPECT_LE(std::count_if(offsets.begin(), offsets.end(), [](float o) { return o < -0.5f; }), 1);
    EXPECT_LE(std::count_if(offsets.begin(), offsets.end(), [](float o) { return o > 0.5f; }), 1);
    burstsWithASideOffset += std::any_of(offsets.begin(), offsets.end(), [](float o) { return std::abs(o) > 0.5f; });
    b.game.Run(2.5f);  // the bullets fly out and go back to the pool
  }
  EXPECT_GT(burstsWithASideOffset, 6) << "later bursts still draw from the whole list";
}

TEST_F(EnemyKinds, TheDeathOfARiflemanCancelsTheRestOfHisBurst) {
  Battle({{kRifleman, 100}});
  EnemyEnity& enemy = *b.Enemy(0);
  const engine::Vector3 target = enemy.transform()->position() + engine::Vector3(0, 1, -15);
  enemy.Shoot(target, target);
  b.game.Frame();
  b.Kill(enemy);
  b.game.Run(0.5f);
  // The pool's size is checked instead of its active bullets, so a second bullet that had already
  // flown and gone back would still show. The 0.5 s is well past the 0.22 s of a full burst.
  EXPECT_EQ(enemies.NpcBullets().size(), 1u);
}

TEST_F(EnemyKinds, TheSniperSweepsItsLaserBeforeItsTimelineAndFiresOnce) {
  Battle({{kSniper, 1000}});
  auto* sniper = dynamic_cast<EnemySniper*>(b.Enemy(0));
  ASSERT_NE(sniper, nullptr);
  // From here the attack has three parts: a sweep of about 3.3 s, a wait of 1 to 2 s until the
  // warning, then 2.5 s until the shot. The bullet leaves roughly 6.8 to 7.8 s after this call.
  sniper->ChangeFsmState(EnemyState::Shoot);
  auto attack = sniper->sniperFsm->GetState<MerrowGames::Framework::Fsm::EnemySniperAttack<EnemySniper>>(
      sniper->GetFsmKey());
  EXPECT_TRUE(sniper->tran_lens->gameObject()->activeSelf());
  float highest = 0, lowest = 0;
  // The wait itself records the extremes, since the angle is back near 0 by the time the sweep
  // ends. The angle moves in steps, 0.1 degree at 60 frames a second, hence the tolerance of 0.11.
  const float swept = Until(
      [&] {
        highest = std::max(highest, attack->SweepAngle());
        lowest = std::min(lowest, attack->SweepAngle());
        return attack->SweepStage() >= 3;
      },
      6);
  EXPECT_NEAR(highest, 5, 0.11f);
  EXPECT_NEAR(lowest, -5, 0.11f);
  EXPECT_NEAR(attack->SweepAngle(), 0, 0.11f);
  EXPECT_NEAR(swept, 20.0f / 6, 0.1f) << "5 + 10 + 5 degrees at 6 degrees a second";
  EXPECT_FALSE(sniper->IsNoRunToAttak) << "no warning during the sweep";
  const float warned = Until([&] { return sniper->IsNoRunToAttak; }, 3);
  EXPECT_GE(warned, 0.98f);
  EXPECT_LE(warned, 2.02f);
  const float shot = Until([&] { return !sniper->shootTimeList.empty(); }, 3);
  // Counted from the warning, not from the start of the attack, so the random wait before the
  // warning does not enter into it.
  EXPECT_NEAR(shot, 2.5f, 0.05f);
  EXPECT_FALSE(sniper->tran_lens->gameObject()->activeSelf());
  EXPECT_EQ(Active(enemies.NpcBullets()), 1);
  EXPECT_TRUE(enemies.NpcBullets()[0]->GetComponent<NpcBullets01>()->HitCallBack) << "its one bullet always carries";
}

TEST_F(EnemyKinds, OneThrowerHoldsTheTokenAndADeathBeforeTheThrowGivesItBack) {
  Battle({{kGrenadier, 1000}, {kGrenadier, 1000}});
  auto* first = dynamic_cast<EnemyGrenadier*>(b.Enemy(0));
  auto* second = dynamic_cast<EnemyGrenadier*>(b.Enemy(1));
  ASSERT_TRUE(first && second);
  first->ChangeFsmState(EnemyState::Shoot);
  second->ChangeFsmState(EnemyState::Shoot);
  b.game.Run(2.1f);  // both are past their warning moment, neither has thrown
  ASSERT_FALSE(enemies.GetCanThrowBombing());
  // The token is taken at the warning moment. Whoever comes second finds it gone and leaves the
  // Shoot state instead of waiting for it.
  EXPECT_NE(first->IsReadyBombing, second->IsReadyBombing) << "exactly one took the token";
  EnemyGrenadier* holder = first->IsReadyBombing ? first : second;
  EnemyGrenadier* other = holder == first ? second : first;
  EXPECT_NE(other->CurEnemyState, EnemyState::Shoot) << "the other's attack ended at once";
  // The holder dies before throwing, so no grenade exists that could return the token later; his
  // death has to do it, or no thrower could attack again.
  b.Kill(*holder);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(b.probe->Count("BATTLE_VIEW_GRENADE_WARNING"), 0);
}

TEST_F(EnemyKinds, TheGrenadeGivesTheTokenBackWhenItExplodes) {
  Battle({{kGrenadier, 1000}});
  auto* grenadier = dynamic_cast<EnemyGrenadier*>(b.Enemy(0));
  grenadier->ChangeFsmState(EnemyState::Shoot);
  ASSERT_GT(Until([&] { return b.probe->Count("BATTLE_VIEW_GRENADE_WARNING") > 0; }, 5), 3.6f)
      << "thrown at r + 2.7 s";
  // After the throw the grenadier's own flag is down but the token is still out: it now belongs to
  // the grenade in flight and comes back with the explosion.
  EXPECT_FALSE(enemies.GetCanThrowBombing());
  EXPECT_FALSE(grenadier->IsReadyBombing);
  EXPECT_LT(Until([&] { return enemies.GetCanThrowBombing(); }, 6), 4.6f) << "it lands and explodes 3 s later";
}

TEST_F(EnemyKinds, EachRocketManCancelsOnlyHisOwnLaunchAndADeathFreesTheToken) {
  Battle({{kRocketMan, 1000}, {kRocketMan, 1000}});
  auto* dying = dynamic_cast<EnemyRocket*>(b.Enemy(0));
  auto* firing = dynamic_cast<EnemyRocket*>(b.Enemy(1));
  ASSERT_TRUE(dying && firing);
  // The launch is a timer cancelled by name, so a shared name would let one man's death stop the
  // other's rocket.
  EXPECT_NE(dying->LaunchTimerName(), firing->LaunchTimerName());
  const engine::Vector3 target = dying->transform()->position() + engine::Vector3(0, 0, -20);
  // Only the dying man takes the token; the other is made to shoot without it, so the free token
  // checked below can only be the dead man's.
  ASSERT_TRUE(dying->TryTakeToken(nullptr));
  dying->Shoot(target, target);
  firing->Shoot(target, target);
  // The launch comes between 0.1 s and 0.3 s after Shoot: the death falls before it, the count of
  // rockets after it.
  b.game.Run(0.1f);
  b.Kill(*dying);
  EXPECT_TRUE(enemies.GetCanThrowBombing()) << "his rocket never left: the token is free";
  b.game.Run(0.2f);
  EXPECT_EQ(Active(enemies.MissileBullets()), 1) << "the other rocket man's launch went on";
}

TEST_F(EnemyKinds, AMedicHealsAWoundedAllyAThirtiethOfItsShareAStepNeverPastFull) {
  Battle({{kMedic, 1000}, {kRifleman, 300}});
  auto* medic = dynamic_cast<EnemyCure*>(b.Enemy(0));
  EnemyEnity& patient = *b.Enemy(1);
  ASSERT_FLOAT_EQ(patient.enemyData.CurAllHp, 300);
  // The first shot of the player sends both to cover; the patient peeks, the medic waits behind cover.
  enemies.SetPlayerShoot();
  // Hits during a fade are ignored, so both animators must be at rest before the patient is shot.
  ASSERT_LT(Until(
                [&] {
                  return patient.CurEnemyState == EnemyState::SquatLooking &&
                         medic->CurEnemyState == EnemyState::SquatLooking &&
                         !patient.EnemyAnimator->IsInTransition(0) && !medic->EnemyAnimator->IsInTransition(0);
                },
                20),
            20);
  // Taking 100 of 300 leaves two thirds, which is above the share at which a hit enemy flees. The
  // medic picks his patient within the hit, as no frame runs before the checks.
  b.Shoot(patient, 100);
  ASSERT_EQ(medic->CureTargetEnity.get(), &patient);
  ASSERT_TRUE(patient.IsForCuring());
  float lowest = patient.enemyData.CurHp;
  float previous = lowest;
  bool evenSteps = true;
  Until(
      [&] {
        const float now = patient.enemyData.CurHp;
        // The medic's share is 0.2 x 300 = 60, given in thirty steps of 2. Any other change
        // between two frames, up or down, clears the flag.
        if (now != previous && std::abs(now - previous - 2) > 0.01f) evenSteps = false;
        previous = now;
        // Waits until both sides have let go, the patient's flag and the medic's target, and some
        // healing was seen, so it cannot end before the cure begins.
        return !patient.IsForCuring() && medic->CureTargetEnity == nullptr && now > lowest;
      },
      20);
  EXPECT_TRUE(evenSteps) << "2 hit points a step";
  EXPECT_GT(patient.enemyData.CurHp, lowest);
  EXPECT_LE(patient.enemyData.CurHp, lowest + 60.01f) << "at most 0.2 of 300";
  EXPECT_LE(patient.enemyData.CurHp, patient.enemyData.CurAllHp);
}

TEST_F(EnemyKinds, AMedicCalledAwayFromHisAttackTakesItsWarningDown) {
  Battle({{kMedic, 1000}, {kRifleman, 300}});
  auto* medic = dynamic_cast<EnemyCure*>(b.Enemy(0));
  EnemyEnity& ally = *b.Enemy(1);
  medic->ChangeFsmState(EnemyState::Shoot);
  ASSERT_LT(Until([&] { return medic->IsNoRunToAttak; }, 3), 3) << "his attack's warning is up";
  // The warning is looked up by the medic's sliderHpPos, so the entry found is his and not another
  // enemy's.
  ASSERT_NE(ShowHpManager::Instance().enemyHurtWarning.Find(medic->sliderHpPos.get()), nullptr);
  b.game.Run(0.05f);
  b.Shoot(ally, 100);
  // No frame runs after the shot: the change of state, the flag and the removal of the warning all
  // happen inside the hit on the ally.
  EXPECT_EQ(medic->CurEnemyState, EnemyState::Run);
  EXPECT_FALSE(medic->IsNoRunToAttak);
  EXPECT_EQ(ShowHpManager::Instance().enemyHurtWarning.Find(medic->sliderHpPos.get()), nullptr);
}

}  // namespace
