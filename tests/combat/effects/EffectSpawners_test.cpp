/*
 * Checks the hit effect's spawner from a template in a small package written for the test: how
 * many copies it makes, where they are placed and when a hidden copy is used again. The package is
 * written in the constructor, before SetUp starts the screens that load from it, and each test
 * begins once the template has arrived. Copies are counted in the effect manager's pool.
 */
#include "combat/effects/EffectSpawners.h"

#include <gtest/gtest.h>

#include "combat/effects/EffectManager.h"
#include "support/ScreenFixture.h"
#include "tests/core/assets/TestPackage.h"

namespace {

using Game::ABSystem::testing::TestPackage;
using screens::testing::ScreenFixture;

class HitSpawner : public ::testing::Test {
 protected:
  HitSpawner() {
    package
        .Asset("Assets.Project.Prefabs.Effect.Eff_Mi28_hit.prefab", "template", {},
               R"({"format": "sandbag-template", "version": 1, "root": {"name": "Eff_Mi28_hit",
                   "components": [{"type": "EffectBehaviour", "fields": {"effectOrder": "Eff_Mi28_hit",
                   "deathtimer": 10, "scaleSize": 2}}]}})")
        .Write();
  }
  void SetUp() override {
    s = std::make_unique<ScreenFixture>();
    spawner = std::make_unique<FlyHitEff>();
    // The template loads over several frames, and the tests need it before their first Spawn.
    ASSERT_TRUE(s->RunUntil([&] { return spawner->_loadObj != nullptr; }));
  }
  // Indexing with [] adds an empty list for an unknown name, so the count is 0 before the first
  // copy.
  int Copies() const { return static_cast<int>(EffectManager::Instance()._poolDic["Eff_Mi28_hit"].size()); }

  TestPackage package;
  std::unique_ptr<ScreenFixture> s;
  std::unique_ptr<FlyHitEff> spawner;
};

// The same ten calls give 9 copies at first, as the loaded template takes one place, and 10 after
// Clean.
TEST_F(HitSpawner, TheTemplateCountsSoNineCopiesShowBeforeTheFirstCleanAndTenAfter) {
  for (int i = 0; i < 10; ++i) spawner->Spawn(engine::Vector3{1, 2, 3}, engine::Vector3{0.2f, 0.2f, 0.2f});
  EXPECT_EQ(Copies(), 9);
  spawner->Clean();
  s->Frame();
  EXPECT_EQ(Copies(), 0);
  for (int i = 0; i < 10; ++i) spawner->Spawn(engine::Vector3{1, 2, 3}, engine::Vector3{1.2f, 1.2f, 1.2f});
  EXPECT_EQ(Copies(), 10);
}

TEST_F(HitSpawner, CopiesTakeTheirOwnScaleSitUnderLayer85AndAFreeOneIsReusedFirst) {
  spawner->Spawn(engine::Vector3{1, 2, 3}, engine::Vector3{0.2f, 0.2f, 0.2f});
  ASSERT_EQ(Copies(), 1);
  EffectBehaviour* effect = EffectManager::Instance()._poolDic["Eff_Mi28_hit"].front().get();
  EXPECT_EQ(effect->transform()->parent(), UIViewManager::Instance().GetLayerTran(85));
  EXPECT_EQ(effect->transform()->position(), (engine::Vector3{1, 2, 3}));
  // The template's deathtimer is 10 s, so the copy is hidden by now but still in the pool. The
  // next Spawn shows it again and the count stays at 1.
  s->Run(10.1f);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  spawner->Spawn(engine::Vector3{4, 5, 6}, engine::Vector3::one);
  EXPECT_EQ(Copies(), 1);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_EQ(effect->transform()->localScale(), (engine::Vector3{2, 2, 2}));
}

}  // namespace
