/*
 * Starts a shell's smoke and return timer with Init, then checks both ends: handed back to the
 * shell pool, or cancelled with the shell.
 */
#include "combat/scene/BulletShell.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "support/EngineFixture.h"

namespace {

TEST(Shell, PlaysItsSmokeAndIsHandedBackASecondLater) {
  engine::testing::EngineFixture e;
  engine::GameObject* go = engine::GameObject::Create("BulletShell");
  auto* smoke = engine::GameObject::Create("Smoke", go->transform())->AddComponent<engine::ParticleSystem>();
  auto* shell = go->AddComponent<BulletShell>();
  shell->Particle = smoke;
  shell->Init();
  EXPECT_TRUE(smoke->isPlaying());
  // 0.95 s and then 1.05 s, on either side of the one-second return.
  e.Run(0.95f);
  EXPECT_TRUE(go->activeSelf());
  e.Run(0.1f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(PlayerManager::Instance().BulletShellPool.size(), 1u);
  PlayerManager::Instance().BulletShellPool.clear();
}

TEST(Shell, ADestroyedShellCancelsItsReturn) {
  engine::testing::EngineFixture e;
  auto* shell = engine::GameObject::Create("BulletShell")->AddComponent<BulletShell>();
  shell->Init();
  // The copy keeps the timer alive once the shell is gone, so it can still be asked whether it was
  // cancelled.
  std::shared_ptr<Timer> timer = shell->recycleTimer;
  engine::Object::Destroy(shell->gameObject());
  e.Frame();
  EXPECT_TRUE(timer->isCancelled());
  // Runs past the second at which the shell would have been returned.
  e.Run(1.2f);
  EXPECT_TRUE(PlayerManager::Instance().BulletShellPool.empty());
}

}  // namespace
