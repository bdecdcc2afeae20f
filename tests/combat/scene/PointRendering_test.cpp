/*
 * Checks when the watcher on an enemy asks PointManager for a marker and when it gives it back.
 * The fixture places an enemy by viewport x in front of a fixed camera, runs a frame so the
 * watcher can look, then reads the manager's map. The outcome depends on the enemy's position, on
 * the state the watcher was already in and on whether the enemy is dead.
 */
#include "combat/scene/PointRendering.h"

#include <ostream>

#include <gtest/gtest.h>

#include "combat/CombatComponents.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/PointManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kDepth = 20;  // metres in front of the camera

// A battle camera at the origin looking along +z, and an enemy with its watcher placed by viewport x.
class MarkerWatch : public ::testing::Test {
 protected:
  MarkerWatch() {
    RegisterCombatComponents();
    camera = engine::GameObject::Create("BattleCamera")->AddComponent<engine::Camera>();
    camera->SetAspect(1080.0f / 1920.0f);
    CameraManager::Instance().MainCamera = camera;
    engine::GameObject* marker = engine::GameObject::Create("point");
    marker->AddComponent<UiPoint>();
    marker->SetActive(false);
    PointManager::Instance().SetEnemyFllow(marker);
  }

  // An enemy object at viewport x `x`, woken as the enemy manager hands one out.
  EnemyEnity* MakeEnemy(float x) {
    engine::GameObject* object = engine::GameObject::Create("Enemy1");
    // Kept inactive until the id, the link to the enemy and the position are set, so that waking
    // finds all of them in place.
    object->SetActive(false);
    auto* enemy = object->AddComponent<EnemyEnity>();
    enemy->InstanceId = std::to_string(object->GetInstanceID());
    object->AddComponent<PointRendering>()->enemy = enemy;
    MoveTo(*enemy, x);
    object->SetActive(true);
    return enemy;
  }
  void MoveTo(EnemyEnity& enemy, float x) const {
    // Height and depth stay fixed, so viewport x alone decides whether the enemy is on screen.
    enemy.transform()->SetPosition(camera->ViewportToWorldPoint({x, 0.5f, kDepth}));
  }
  static bool Marked(const EnemyEnity& enemy) {
    return PointManager::Instance().noRenderingEnemy.contains(enemy.GetInstanceId());
  }

  engine::testing::EngineFixture e;
  engine::Camera* camera;
};

struct StartCase {
  float x;
  bool marked;
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << "x " << c.x; }
};

class MarkerAtStart : public MarkerWatch, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MarkerAtStart, AnEnemyShownOffScreenIsMarkedOnItsFirstFrame) {
  EnemyEnity* enemy = MakeEnemy(GetParam().x);
  e.Frame();
  EXPECT_EQ(Marked(*enemy), GetParam().marked);
}

// 1.005 and -0.005 are just past the edges yet within the margin, so an enemy starting there gets
// no marker.
INSTANTIATE_TEST_SUITE_P(Places, MarkerAtStart,
                         ::testing::Values(StartCase{0.5f, false}, StartCase{1.5f, true}, StartCase{-0.4f, true},
                                           StartCase{1.005f, false}, StartCase{-0.005f, false}));

TEST_F(MarkerWatch, TheEdgesMarginKeepsTheCurrentStateAndADeadEnemyGetsNoMarker) {
  EnemyEnity* enemy = MakeEnemy(0.5f);
  struct Step {
    float x;
    bool marked;
  };
  // The order matters: 1.005 appears twice with opposite answers. Reached from 0.5 it stays
  // unmarked, and reached from 1.02 it stays marked, which keeps an enemy hovering at the edge
  // from flickering.
  for (Step step : {Step{1.005f, false}, Step{1.02f, true}, Step{1.005f, true}, Step{0.5f, false},
                    Step{-0.02f, true}, Step{0.2f, false}}) {
    MoveTo(*enemy, step.x);
    e.Frame();
    EXPECT_EQ(Marked(*enemy), step.marked) << "x " << step.x;
  }
  // The last step left the enemy on screen and unmarked, so moving to 1.5 would mark it were it
  // alive.
  enemy->enemyData.IsDeath = true;
  MoveTo(*enemy, 1.5f);
  e.Frame();
  EXPECT_FALSE(Marked(*enemy));
}

// A pooled enemy dies off screen (its marker taken back at its death), then is handed out again.
TEST_F(MarkerWatch, AReusedEnemyDecidesAfreshWhereItStands) {
  EnemyEnity* enemy = MakeEnemy(1.5f);
  e.Frame();
  ASSERT_TRUE(Marked(*enemy));
  enemy->enemyData.IsDeath = true;
  // Only the death flag is set here, so the marker is taken back by hand.
  PointManager::Instance().Recycle(enemy->GetInstanceId());
  e.Frame();
  // Switching the object off and on stands for the pool's reuse. The enemy is off screen before
  // and after, so a watcher that kept its old state would see no change and leave it unmarked.
  enemy->gameObject()->SetActive(false);
  enemy->enemyData.IsDeath = false;
  MoveTo(*enemy, 1.5f);
  enemy->gameObject()->SetActive(true);
  e.Frame();
  EXPECT_TRUE(Marked(*enemy));
}

}  // namespace
