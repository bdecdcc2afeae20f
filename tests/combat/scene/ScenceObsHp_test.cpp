#include "combat/scene/ScenceObsHp.h"

#include <gtest/gtest.h>

#include "combat/effects/EffectManager.h"
#include "combat/effects/EffectSpawners.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/combat/scene/LevelSceneFixture.h"

namespace {

using combat::testing::LevelSceneFixture;
using engine::Color;
using engine::Vector3;

constexpr unsigned kCrateEffect = 6;

// Harbor_A with the crate's breaking effect ready; the crate stands free at (7.5, 0, 10).
class Obstacle : public ::testing::Test {
 protected:
  void SetUp() override {
    auto spawner = std::make_shared<WaterHorseEff>("eff_posui_xiangzi");
    EffectManager::Instance()._effDic[kCrateEffect] = spawner;
    ASSERT_TRUE(s.RunUntil([&] { return spawner->_loadObj != nullptr; }));
    ASSERT_TRUE(s.LoadLevel(1));
  }
  void TearDown() override { EffectManager::Instance()._effDic.erase(kCrateEffect); }

  // What a shot down the crate's lane hits.
  engine::GameObject* ShotAtTheCrate() const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({7.5f, 0.5f, 1.5f}, Vector3::forward, hit, 12, engine::LayerMask::GetMask({"Obs"})))
      return nullptr;
    return hit.gameObject();
  }

  LevelSceneFixture s;
};

TEST_F(Obstacle, AShotObstacleFlashesRedLosesHitPointsAndBreaksAtZeroWithItsEffect) {
  engine::GameObject* hit = ShotAtTheCrate();
  ASSERT_NE(hit, nullptr);
  ScenceObsHp* crate = SceneController::Instance().GetScenceObs(*hit);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->gameObject()->name(), "Crate_0");
  EXPECT_FLOAT_EQ(crate->curHp, 40);
  Color authored = crate->curColor;
  // The crate behind an enemy shares the material asset; only the crate that is hit flashes.
  ScenceObsHp* other = nullptr;
  for (const auto& [key, obstacle] : s.Area().scenceObsDic)
    if (obstacle.get() != crate && obstacle->obsType == crate->obsType) other = obstacle.get();
  ASSERT_NE(other, nullptr);

  EXPECT_TRUE(crate->Hurt(15));
  EXPECT_FLOAT_EQ(crate->curHp, 25);
  s.Frames(2);  // on the way to red, which takes 0.05 s
  EXPECT_GT(crate->material->GetColor("_Color").g, Color::red.g);
  EXPECT_LT(crate->material->GetColor("_Color").g, authored.g);
  EXPECT_EQ(other->material->GetColor("_Color"), authored);
  s.Run(0.2f);
  EXPECT_EQ(crate->material->GetColor("_Color"), authored);

  EXPECT_TRUE(crate->Hurt(30));
  EXPECT_TRUE(crate->isDeath);
  EXPECT_FALSE(crate->gameObject()->activeSelf());
  const auto& effects = EffectManager::Instance()._poolDic["WaterHorse.eff_posui_xiangzi"];
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(effects.front()->gameObject()->activeSelf());
  EXPECT_EQ(effects.front()->transform()->position(), (Vector3{7.5f, 0.5f, 10}));
  EXPECT_FALSE(crate->Hurt(10));  // broken
  EXPECT_NE(ShotAtTheCrate(), hit);  // the cover it gave is gone
}

}  // namespace
