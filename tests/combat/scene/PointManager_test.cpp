#include "combat/scene/PointManager.h"

#include <gtest/gtest.h>

#include "combat/CombatComponents.h"
#include "support/EngineFixture.h"

namespace {

TEST(PointManager, ResetWithNoMarkersDoesNothing) {
  engine::testing::EngineFixture e;
  PointManager& points = PointManager::Instance();
  points.ResetAll();
  points.Recycle("17");
  EXPECT_TRUE(points.noRenderingEnemy.empty());
}

TEST(PointManager, ASeventhMarkerIsMadeOnDemandAndTheTeardownFreesThemAll) {
  engine::testing::EngineFixture e;
  RegisterCombatComponents();
  PointManager& points = PointManager::Instance();
  points.parent = engine::GameObject::Create("MarkerLayer")->transform();
  engine::GameObject* marker = engine::GameObject::Create("point");
  marker->AddComponent<UiPoint>();
  marker->SetActive(false);
  points.SetEnemyFllow(marker);
  ASSERT_EQ(points._flyCoinQueue.size(), 6u);
  for (int id = 1; id <= 7; ++id) points.Show(std::to_string(id));
  points.Show("3");  // an enemy has at most one marker
  EXPECT_EQ(points.noRenderingEnemy.size(), 7u);
  EXPECT_TRUE(points._flyCoinQueue.empty());
  points.noRenderingEnemy.at("7")->gameObject()->SetActive(true);
  points.Recycle("2");
  EXPECT_EQ(points._flyCoinQueue.size(), 1u);
  points.ResetAll();
  EXPECT_TRUE(points.noRenderingEnemy.empty());
  ASSERT_EQ(points._flyCoinQueue.size(), 7u);
  for (const auto& free : points._flyCoinQueue) {
    EXPECT_FALSE(free->gameObject()->activeSelf());
    EXPECT_EQ(free->transform()->parent(), points.parent.get());
  }
}

// As every battle's loading hands it a fresh inactive copy of the marker template.
engine::GameObject* MarkerTemplateCopy() {
  engine::GameObject* copy = engine::GameObject::Create("point");
  copy->AddComponent<UiPoint>();
  copy->SetActive(false);
  return copy;
}

TEST(PointManager, MarkersAreMadeOncePerRunAndEachBattlesTemplateCopyGoesAtItsTeardown) {
  engine::testing::EngineFixture e;
  RegisterCombatComponents();
  PointManager& points = PointManager::Instance();
  points.parent = engine::GameObject::Create("MarkerLayer")->transform();
  for (int battle = 0; battle < 3; ++battle) {
    engine::Ref<engine::GameObject> copy = MarkerTemplateCopy();
    points.SetEnemyFllow(copy.get());
    points.Show("enemy");
    points.ResetAll();
    e.Frame();
    EXPECT_EQ(copy, nullptr) << "battle " << battle;
  }
  EXPECT_EQ(points._flyCoinQueue.size(), 6u);
  EXPECT_EQ(points.parent->childCount(), 6);
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
