/*
 * Fires pooled enemy bullets at the real player from 20 m away. StartMoveToTarget settles at
 * launch what the bullet will meet: isHit and hitInfo can be read before a frame has run, and
 * without a hit isNoHitMove sends it straight on. At the end of a flight the bullet either runs
 * its action on the player or leaves a spark on the obstacle, then shrinks and goes back to the
 * pool.
 */
#include "combat/enemies/NpcBullets01.h"

#include <ostream>

#include <gtest/gtest.h>

#include "combat/enemies/ProjectileBattleFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"

namespace {

using combat::testing::ProjectileBattle;

// Being exposed and having an action are separate conditions for a hit: the last case reaches the
// player without an action and leaves neither damage nor a spark.
struct BulletCase {
  const char* name;
  bool exposed;
  bool withAction;
  int hits;
  bool spark;  // the obstacle spark shows where the flight ended
  friend void PrintTo(const BulletCase& c, std::ostream* out) { *out << c.name; }
};

class EnemyBullet : public ProjectileBattle, public ::testing::WithParamInterface<BulletCase> {
 protected:
  NpcBullets01* Fire(const engine::Vector3& target, std::function<void()> action) {
    NpcBullets01* bullet = enemies.GetNpcBullet();
    EXPECT_NE(bullet, nullptr);
    bullet->transform()->SetPosition(Shooter());
    bullet->transform()->LookAt(target);
    bullet->StartMoveToTarget(CoverPosition(), target, action != nullptr, std::move(action));
    return bullet;
  }
};

TEST_P(EnemyBullet, OnlyAnExposedPlayerIsReachedAndCoverTakesTheRest) {
  const BulletCase& c = GetParam();
  if (c.exposed) {
    // Leaving cover has to come before the shot, because the bullet's hit is fixed when it is
    // launched.
    ASSERT_TRUE(PopOut());
  }
  NpcBullets01* bullet = Fire(HitPosition(), c.withAction ? CountingHurt() : nullptr);
  ASSERT_TRUE(bullet->isHit);
  const int playerLayer = engine::LayerMask::NameToLayer("Player");
  EXPECT_EQ(bullet->hitInfo.collider()->gameObject()->layer() == playerLayer, c.exposed);
  // The flight takes 0.4 s, so the bullet has arrived but is still shrinking.
  game.Run(0.45f);  // 20 m at 50 m/s
  EXPECT_FALSE(bullet->isStartMove);
  EXPECT_EQ(hits, c.hits);
  engine::Transform* spark = ShownCopy("Explosion");
  ASSERT_EQ(spark != nullptr, c.spark);
  if (spark) {
    EXPECT_LT(engine::Vector3::Distance(spark->position(), bullet->hitInfo.point), 1e-3f);
    EXPECT_FLOAT_EQ(spark->localScale().x, 0.2f);
  }
  EXPECT_TRUE(bullet->gameObject()->activeSelf()) << "it shrinks away before it is hidden";
  game.Run(0.45f);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  // Counted again after the shrinking, so that one bullet cannot hurt twice.
  EXPECT_EQ(hits, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Flights, EnemyBullet,
                         ::testing::Values(BulletCase{"ExposedPlayerIsHurt", true, true, 1, false},
                                           BulletCase{"HidingPlayerIsCovered", false, true, 0, true},
                                           BulletCase{"NoActionDoesNothingAtThePlayer", true, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This test runs once, outside the Flights cases, and so must not call GetParam().
TEST_F(EnemyBullet, AMissFliesOnAlongItsFacingForTwoSecondsAndTheWinStopsAFlight) {
  const engine::Vector3 sky = Shooter() + engine::Vector3(0, 40, -kShooterRange);
  NpcBullets01* miss = Fire(sky, CountingHurt());
  EXPECT_FALSE(miss->isHit);
  EXPECT_TRUE(miss->isNoHitMove);
  const engine::Vector3 from = miss->transform()->position();
  game.Run(1);
  // Flying at 50 m/s for 1 s gives 50 m; the margin of 1 m allows for about one frame of travel.
  EXPECT_NEAR(engine::Vector3::Distance(from, miss->transform()->position()), 50, 1);
  EXPECT_TRUE(miss->gameObject()->activeSelf());
  game.Run(1.05f);
  EXPECT_FALSE(miss->gameObject()->activeSelf());
  EXPECT_FALSE(miss->isNoHitMove);

  NpcBullets01* flying = Fire(HitPosition(), CountingHurt());
  EXPECT_EQ(flying, miss) << "the pool hands out its idle bullet again";
  // Only a quarter of the 0.4 s flight, so the bullet is recycled in the air and its action must
  // not run afterwards.
  game.Run(0.1f);
  flying->RecycleBullet();
  EXPECT_FALSE(flying->gameObject()->activeSelf());
  game.Run(1);
  EXPECT_EQ(hits, 0);
}

}  // namespace
