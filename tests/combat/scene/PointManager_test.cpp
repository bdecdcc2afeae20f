/*
 * Exercises the pool of enemy markers: a template fills a queue of free markers, Show moves one
 * into a map keyed by enemy id, and Recycle and ResetAll move it back. The first tests drive the
 * singleton with bare objects and made-up ids, so they check only the bookkeeping. The fixture
 * tests load a battle with a camera, because Update places markers from enemy positions and drops
 * those whose enemy cannot be found. Queue and map live in the singleton, so each step of a test
 * builds on the counts left by the one before.
 */
#include "combat/scene/PointManager.h"

#include <gtest/gtest.h>

#include "combat/CombatComponents.h"
#include "combat/enemies/EnemyBattleFixture.h"
#include "combat/scene/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

TEST(PointManager, ResetWithNoMarkersDoesNothing) {
  engine::testing::EngineFixture e;
  PointManager& points = PointManager::Instance();
  points.ResetAll();
  // Recycling an id that was never shown has to be harmless, even before a template has been
  // handed over.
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
  // Ids 1 to 6 drain the six prepared markers, so id 7 finds the queue empty and needs a new one.
  for (int id = 1; id <= 7; ++id) points.Show(std::to_string(id));
  points.Show("3");  // an enemy has at most one marker
  EXPECT_EQ(points.noRenderingEnemy.size(), 7u);
  EXPECT_TRUE(points._flyCoinQueue.empty());
  // No Update runs in this test, so one marker is switched on by hand; otherwise the inactive
  // check after the reset would prove little.
  points.noRenderingEnemy.at("7")->gameObject()->SetActive(true);
  points.Recycle("2");
  EXPECT_EQ(points._flyCoinQueue.size(), 1u);
  points.ResetAll();
  EXPECT_TRUE(points.noRenderingEnemy.empty());
  // One marker came back through Recycle and six through ResetAll, 1 + 6 = 7: the extra marker
  // joins the pool for later use.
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
    // A Ref compares equal to null once its object is destroyed, which is how the check below sees
    // the copy go.
    engine::Ref<engine::GameObject> copy = MarkerTemplateCopy();
    points.SetEnemyFllow(copy.get());
    points.Show("enemy");
    points.ResetAll();
    e.Frame();
    EXPECT_EQ(copy, nullptr) << "battle " << battle;
  }
  // Filling the pool again for each template would give 3 * 6 = 18 markers; six in the queue and
  // six under the layer show that later battles reuse the first set.
  EXPECT_EQ(points._flyCoinQueue.size(), 6u);
  EXPECT_EQ(points.parent->childCount(), 6);
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

namespace {

using enemies::testing::EnemyBattle;
using engine::testing::EngineFixture;

// Two riflemen standing off the battle camera's screen, one on each side, with their markers shown.
class MarkerPlacement : public ::testing::Test {
 protected:
  MarkerPlacement() {
    camera = engine::GameObject::Create("BattleCamera")->AddComponent<engine::Camera>();
    camera->SetAspect(1080.0f / 1920.0f);
    CameraManager::Instance().MainCamera = camera;
    points.parent = engine::GameObject::Create("MarkerLayer")->AddComponent<engine::RectTransform>();
    // Each placed enemy's patrol partner takes a second point.
    b.Area({EnemyBattle::Cover(EnemyType::Bottom, {30, 0, 20}), EnemyBattle::Cover(EnemyType::Bottom, {32, 0, 20}),
            EnemyBattle::Cover(EnemyType::Bottom, {-30, 4, 20}), EnemyBattle::Cover(EnemyType::Bottom, {-32, 4, 20})});
    b.Plan({{1, 100}, {1, 100}}, 2, 2);
  }
  engine::Vector2 Viewport(const EnemyEnity& enemy) const {
    const engine::Vector3 v = camera->WorldToViewportPoint(enemy.transform()->position());
    return {v.x, v.y};
  }
  // Looks the id up without inserting, so asking about an enemy with no marker leaves the map's
  // size alone and gives null.
  UiPoint* MarkerOf(const EnemyEnity& enemy) const {
    auto found = points.noRenderingEnemy.find(enemy.GetInstanceId());
    return found == points.noRenderingEnemy.end() ? nullptr : found->second.get();
  }

  // Members are built in this order, so the battle exists before the singleton is fetched and
  // before the constructor body creates objects.
  EnemyBattle b;
  PointManager& points = PointManager::Instance();
  engine::Camera* camera = nullptr;
};

TEST_F(MarkerPlacement, EachMarkerSitsAtItsEdgeAtTheEnemysHeightWithItsArrowTowardIt) {
  ASSERT_TRUE(b.Load());
  ASSERT_EQ(b.Alive().size(), 2u);
  for (const auto& enemy : b.Alive()) points.Show(enemy->GetInstanceId());
  // Show only assigns a marker; it stays hidden until Update has placed it.
  for (const auto& enemy : b.Alive()) EXPECT_FALSE(MarkerOf(*enemy)->gameObject()->activeSelf());
  points.Update(EngineFixture::kFrame);
  for (const auto& enemy : b.Alive()) {
    UiPoint* marker = MarkerOf(*enemy);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    const engine::Vector2 v = Viewport(*enemy);
    const engine::Vector2 at = marker->GetComponent<engine::RectTransform>()->anchoredPosition();
    // Both enemies are far outside the view, so the sign of the viewport x is enough to tell the
    // side.
    EXPECT_FLOAT_EQ(at.x, v.x > 0 ? 440 : -440);
    // Viewport height maps to a 1920 high layer measured from its centre: 0.5 gives 0.5 * 1920 -
    // 960 = 0.
    EXPECT_NEAR(at.y, v.y * 1920 - 960, 0.01f);
    const engine::Vector2 dir = v - engine::Vector2(0, 0.3f);
    const engine::Vector3 up = marker->jiantou->up();
    // A zero cross product also holds for an arrow pointing exactly the wrong way; the positive
    // dot product below rules that out.
    EXPECT_NEAR(up.x * dir.y - up.y * dir.x, 0, 1e-4f) << "the arrow points along the enemy's place";
    EXPECT_GT(up.x * dir.x + up.y * dir.y, 0);
  }
}

TEST_F(MarkerPlacement, AMarkerIsTakenBackAtItsEnemysDeathOrOnceTheEnemyIsGoneOneAFrame) {
  ASSERT_TRUE(b.Load());
  engine::Ref<EnemyEnity> killed = b.Enemy(0);
  engine::Ref<EnemyEnity> other = b.Enemy(1);
  for (const auto& enemy : b.Alive()) points.Show(enemy->GetInstanceId());
  // Ids without an enemy stand for enemies that are gone. With the two real ones, four markers are
  // now held.
  points.Show("no such enemy");
  points.Show("nor this one");
  b.Kill(*killed);
  EXPECT_EQ(MarkerOf(*killed), nullptr);
  // The kill has already taken one of the four back, leaving three. Each Update drops one orphan,
  // so the count goes 3, 2, 1 and the living enemy keeps its marker.
  points.Update(EngineFixture::kFrame);
  EXPECT_EQ(points.noRenderingEnemy.size(), 2u);
  points.Update(EngineFixture::kFrame);
  ASSERT_EQ(points.noRenderingEnemy.size(), 1u);
  EXPECT_NE(MarkerOf(*other), nullptr);
  EXPECT_EQ(points._flyCoinQueue.size(), 5u);
}

}  // namespace
