/*
 * Loads a bullet hole prefab from a small package written on the spot and follows the ring of
 * holes from parking place to a surface and back.
 */
#include "combat/scene/BulletHoleManager.h"

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "tests/core/assets/TestPackage.h"

namespace {

using Game::ABSystem::testing::TestPackage;
using screens::testing::ScreenFixture;

TEST(BulletHoleManager, HolesAreParkedUnderLayer85AndHandedOutInTurn) {
  TestPackage package;
  package
      .Asset("Assets.Project.Prefabs.Bullet.BulletHole.prefab", "template", {},
             R"({"format": "sandbag-template", "version": 1, "root": {"name": "BulletHole",
                 "components": [{"type": "BulletHole", "fields": {"recycleTime": 0.5}}]}})")
      .Write();
  ScreenFixture s;
  BulletHoleManager& holes = BulletHoleManager::Instance();
  holes.RecyclyBulletHole();  // nothing made yet
  holes.Init();
  // Init returns before the prefab has loaded, so frames run until the list fills.
  ASSERT_TRUE(s.RunUntil([&] { return !holes.bulletHoleList.empty(); }));
  ASSERT_EQ(holes.bulletHoleList.size(), 16u);
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(85);
  for (const auto& hole : holes.bulletHoleList) {
    EXPECT_EQ(hole->transform()->parent(), layer);
    EXPECT_EQ(hole->transform()->localPosition(), holes.faraway);
  }

  engine::GameObject* shield = engine::GameObject::Create("Shield");
  for (int i = 0; i < 17; ++i) holes.GetBulletHole({0, 1, 2}, shield->transform());
  // curId is the next index to hand out: sixteen calls use 0 to 15 and wrap to 0, the seventeenth
  // takes 0 and leaves 1.
  EXPECT_EQ(holes.curId, 1);  // the seventeenth took the first hole again
  EXPECT_EQ(holes.bulletHoleList[0]->transform()->parent(), shield->transform());

  // Longer than the prefab's recycleTime of 0.5.
  s.Run(0.6f);  // every hole parks itself after its recycle time
  EXPECT_EQ(holes.bulletHoleList[0]->transform()->parent(), layer);
  // With curId at 1 this call takes hole 1, which RecyclyBulletHole then parks at once, without
  // waiting for its time.
  holes.GetBulletHole({0, 1, 2}, shield->transform());
  holes.RecyclyBulletHole();
  EXPECT_EQ(holes.bulletHoleList[1]->transform()->localPosition(), holes.faraway);
}

}  // namespace
