/*
 * Flies a hand-made tracer towards a hit point and checks that it ends up, switched off, in the
 * player manager's queue for its name.
 */
#include "combat/scene/BulletProjectile.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "support/EngineFixture.h"

namespace {

class Tracer : public ::testing::Test {
 protected:
  Tracer() {
    engine::GameObject* go = engine::GameObject::Create("Bullet_Rifle");
    trail = go->AddComponent<engine::TrailRenderer>();
    trail->emitting = false;
    bullet = go->AddComponent<BulletProjectile>();
    bullet->trailRenderer = trail;
    bullet->Speed = 100;
    // Also the key of the queue the tracer goes back to.
    bullet->BulletName = "Bullet_Rifle";
  }
  // The manager is a singleton and outlives the test; a queue left behind would spoil the next
  // test's count.
  ~Tracer() override { PlayerManager::Instance().BulletPool.clear(); }

  engine::RaycastHit At(engine::Vector3 point) {
    engine::RaycastHit hit;
    hit.point = point;
    return hit;
  }

  engine::testing::EngineFixture e;
  engine::TrailRenderer* trail = nullptr;
  BulletProjectile* bullet = nullptr;
};

TEST_F(Tracer, FliesAtItsSpeedWithItsTrailAndIsHandedBackOnArrival) {
  bullet->StartMoveToTarget(At({0, 0, 10}));
  EXPECT_TRUE(trail->emitting);
  // At 100 units a second, 0.05 s covers 5 of the 10 units. The next 0.06 s brings the total to
  // 0.11 s, just past arrival at 0.1 s.
  e.Run(0.05f);
  EXPECT_NEAR(bullet->transform()->position().z, 5, 0.01f);
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  e.Run(0.06f);
  EXPECT_FALSE(bullet->isStartMove);
  EXPECT_FALSE(trail->emitting);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  ASSERT_EQ(PlayerManager::Instance().BulletPool["Bullet_Rifle"].size(), 1u);  // a queue made for it
}

TEST_F(Tracer, AHitCloserThanATenthOfAMetreIsReachedOnTheFirstFrame) {
  bullet->StartMoveToTarget(At({0, 0, 0.05f}));
  e.Frame();
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  PlayerManager::Instance().ReclyBullet(bullet);  // already back: not queued twice
  EXPECT_EQ(PlayerManager::Instance().BulletPool["Bullet_Rifle"].size(), 1u);
}

}  // namespace
