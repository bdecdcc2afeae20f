/*
 * Checks the two halves of bringing up a level's scene: LoadScene fetches the bundle and sends
 * LOAD_SCENE, and LoadSceneFinish reads the area object into lists of points, obstacles and the
 * projector, then sends LOAD_PLAYER. The remaining tests query that area data for covers and
 * obstacles. Most of them skip the bundle: they fill the tables, build an area object with the
 * name the scene's row gives, and call LoadSceneFinish directly. The tables are global and the
 * controller is a singleton, so Tables has to run first in each test.
 */
#include "combat/scene/SceneController.h"

#include <gtest/gtest.h>

#include "combat/enemies/EnemyEnity.h"
#include "combat/scene/CameraComponent.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"
#include "tests/core/TablesFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using screens::testing::ScreenFixture;

SceneConfigStruct Scene(int id, std::string name, std::string area) {
  SceneConfigStruct row;
  row.SceneId = id;
  row.SceneName = std::move(name);
  row.AreaId = std::move(area);
  return row;
}

// One level on scene `sceneId`; the scene table holds scenes 1 ("Sample"), 7 and 8 (which ships no bundle).
class SceneLoad : public ::testing::Test {
 protected:
  // Makes the single level first, since its row is then pointed at the wanted scene, and calls
  // Init last, once the scene table is filled.
  void Tables(int sceneId) {
    TablesFixture::MakeLevels(1);
    GameJson::LevelConfigJson[0].SceneId = sceneId;
    GameJson::SceneConfigJson = {Scene(1, "Sample", "Area_Sample"), Scene(7, "Snowfield_A", "Area_Snowfield_A"),
                                 Scene(8, "Atlantis_A", "Area_Atlantis_A")};
    scenes.Init();
  }
  // The scene table is static and would otherwise carry its rows into the next test.
  ~SceneLoad() override { GameJson::SceneConfigJson.clear(); }

  TablesFixture tables;
  ScreenFixture s;
  SceneController& scenes = SceneController::Instance();
};

TEST_F(SceneLoad, TheLevelsSceneBundleArrivesAndItsPathGoesToTheLoadingChain) {
  Tables(1);
  // Listens before the request is made, so that no message can be missed.
  auto probe = s.Probe({"LOAD_SCENE"});
  scenes.LoadScene();
  EXPECT_TRUE(scenes._isLoading);
  scenes.LoadScene();  // dropped while the bundle is on its way
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("LOAD_SCENE") > 0; }));
  // A few more frames give a wrongly accepted second request time to deliver its own message,
  // which the count of one would then expose.
  s.Frames(5);
  EXPECT_EQ(probe->Count("LOAD_SCENE"), 1);
  EXPECT_FALSE(scenes._isLoading);
  EXPECT_NE(GameGlobalData::LoadGameSceneName.find("Sample"), std::string::npos) << GameGlobalData::LoadGameSceneName;
  scenes.LoadScene();  // accepted again after the delivery
  EXPECT_TRUE(scenes._isLoading);
}

TEST_F(SceneLoad, ALevelWhoseSceneIsNotInTheTableLoadsSceneOneAndSaysSo) {
  // No row has id 5, so the controller has to fall back to scene 1.
  Tables(5);
  LevelManager::Instance().curSelectLv = 1;
  auto probe = s.Probe({"LOAD_SCENE"});
  scenes.LoadScene();
  EXPECT_TRUE(tables.log.Contains("[Scene] Oh Shit! Level Id:1 of Scene not Exist Config", LogLevel::Error));
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count("LOAD_SCENE") > 0; }));
  // Reading the fallback scene's area says it no more.
  GameObject::Create("Area_Sample");
  // Looks up the scene's row a second time, so it could repeat the error; the count below expects
  // one message in all.
  scenes.LoadSceneFinish();
  EXPECT_EQ(scenes.CurSceneData.SceneName, "Sample");
  int said = 0;
  for (const engine::LogEntry& entry : tables.log.Entries()) said += entry.message.find("Oh Shit!") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(SceneLoad, AMissingSceneBundleIsLoggedAndALaterRequestIsAccepted) {
  Tables(8);
  auto probe = s.Probe({"LOAD_SCENE"});
  scenes.LoadScene();
  // The flag has to clear on failure as well, or each later LoadScene would be dropped as if a
  // bundle were still on its way.
  EXPECT_TRUE(s.RunUntil([&] { return !scenes._isLoading; }));
  EXPECT_EQ(probe->Count("LOAD_SCENE"), 0);
  EXPECT_TRUE(
      s.log.Contains("Level scene did not load: Assets.Project.Scenes.Levels.Atlantis_A.kestle", LogLevel::Error));
}

template <class T>
T* Marker(GameObject* area, const std::string& name, engine::Vector3 position = {}) {
  GameObject* object = GameObject::Create(name, area->transform());
  object->transform()->SetPosition(position);
  return object->AddComponent<T>();
}

// A free Bottom cover unless told otherwise. Several tests rely on creation order, since it
// settles ties in distance.
EnemyHidePoint* Cover(GameObject* area, const std::string& name, engine::Vector3 position, bool taken = false) {
  auto* point = Marker<EnemyHidePoint>(area, name, position);
  point->enemyType = EnemyType::Bottom;
  point->hasEnemy = taken;
  return point;
}

// Left sits inside Group, so finding it needs a search below the direct children, and Right comes
// first because it stands earlier in the hierarchy. Hidden is inactive and is left out, which
// makes two points and not three.
TEST_F(SceneLoad, FinishingReadsTheAreasActivePointsInHierarchyOrderThenAsksForThePlayer) {
  Tables(7);
  GameObject* area = GameObject::Create("Area_Snowfield_A");
  auto* right = Marker<PlayerHidePoint>(area, "Right");
  right->LeftOrRightId = PlayerHideDirState::Right;
  GameObject* group = GameObject::Create("Group", area->transform());
  auto* left = Marker<PlayerHidePoint>(group, "Left");
  Marker<PlayerHidePoint>(area, "Hidden")->gameObject()->SetActive(false);
  auto* start = Marker<PlayerStartPoint>(area, "Start");
  auto* up = Marker<EnemyStartPoint>(area, "Up");
  up->enemyType = EnemyType::Upper;
  Cover(area, "Cover", {0, 0, 0});
  auto probe = s.Probe({"LOAD_PLAYER"});

  scenes.LoadSceneFinish();
  // No frame runs in between, so the message is sent within LoadSceneFinish itself.
  EXPECT_EQ(probe->Count("LOAD_PLAYER"), 1);
  EXPECT_EQ(scenes.CurSceneData.SceneName, "Snowfield_A");
  EXPECT_EQ(scenes.GetCurSceneConfig().SceneId, 7);
  const SceneAreaData& data = scenes.GetCurAreaData();
  ASSERT_EQ(data.playerHidetPointsList.size(), 2u);
  EXPECT_EQ(data.playerHidetPointsList[0].get(), right);
  EXPECT_EQ(data.playerHidetPointsList[1].get(), left);
  EXPECT_EQ(data.playerStartPoint.get(), start);
  EXPECT_EQ(data.enemyStartPointsDic.at(EnemyType::Upper).size(), 1u);
  EXPECT_EQ(data.enemyHidetPointsDic.at(EnemyType::Bottom).size(), 1u);
  // With a single Upper start point the random choice has only one possible answer.
  EXPECT_EQ(scenes.GetRandomStartPoint(EnemyType::Upper), up);
}

TEST_F(SceneLoad, CoverQueriesPickTheNearestFreePointAndTheEarliestAmongEquals) {
  Tables(7);
  GameObject* area = GameObject::Create("Area_Snowfield_A");
  auto* taken = Cover(area, "Taken", {1, 0, 0}, true);
  auto* west = Cover(area, "West", {-3, 0, 0});
  auto* east = Cover(area, "East", {3, 0, 0});
  scenes.LoadSceneFinish();

  EXPECT_TRUE(scenes.HasFreeHidePoint(EnemyType::Bottom));
  // The area has no Upper cover at all, and the query has to answer false rather than fail.
  EXPECT_FALSE(scenes.HasFreeHidePoint(EnemyType::Upper));
  // Without a position the choice is random among the free covers, so either may come back; Taken
  // may not.
  EnemyHidePoint* random = scenes.GetEnemyHidePoint(EnemyType::Bottom);
  ASSERT_TRUE(random == west || random == east);
  EXPECT_FALSE(random->hasEnemy);  // the caller marks it

  // The overload with a position marks the cover itself, unlike the random one. West and East are
  // both 3 m away, so West wins as the earlier; the next call gets East, and the third finds
  // nothing left.
  EXPECT_EQ(scenes.GetEnemyHidePoint(EnemyType::Bottom, {0, 0, 0}), west);
  EXPECT_TRUE(west->hasEnemy);
  EXPECT_EQ(scenes.GetEnemyHidePoint(EnemyType::Bottom, {0, 0, 0}), east);
  EXPECT_EQ(scenes.GetEnemyHidePoint(EnemyType::Bottom, {0, 0, 0}), nullptr);
  EXPECT_TRUE(s.log.Contains("创建出生点敌人类型:1的怪物点没有点位了！", LogLevel::Error));
  EXPECT_EQ(scenes.GetEnemyHidePoint(EnemyType::Bottom), nullptr);

  // Picks by index and ignores whether the cover is occupied: 0 is Taken, and 3 is past the end of
  // the three covers.
  EXPECT_EQ(scenes.GeiGuidanceHidePoint(EnemyType::Bottom, 0), taken);
  EXPECT_EQ(scenes.GeiGuidanceHidePoint(EnemyType::Bottom, 3), nullptr);
  // By now every cover is occupied, so this query ignores that too. From x 2, Taken at 1 and East
  // at 3 are both 1 m away, and the earlier one wins.
  EXPECT_EQ(scenes.GetWalkLookEnemyHidePoint(EnemyType::Bottom, {2, 0, 0}), taken);
}

TEST_F(SceneLoad, TheProjectorAndTheObstaclesAreFoundAndTuningOnTheAreaItselfLeavesTheAreaStanding) {
  Tables(7);
  GameObject* area = GameObject::Create("Area_Snowfield_A");
  area->AddComponent<CameraComponent>();  // put on the area by mistake
  Marker<PlayerHidePoint>(area, "Cover");
  GameObject* projector = GameObject::Create("ProjectorShadow");
  // The component sits on a child, so the search has to look below the object named
  // ProjectorShadow.
  auto* shadow = GameObject::Create("Light", projector->transform())->AddComponent<ProjectorShadow>();
  auto obstacle = [&](const std::string& name, engine::MeshRenderer* renderer) {
    auto* obs = Marker<ScenceObsHp>(area, name);
    obs->meshRenderer = renderer;
    return obs;
  };
  GameObject* crate = GameObject::Create("Crate", area->transform());
  auto* mesh = crate->AddComponent<engine::MeshRenderer>();
  // First is created before Second and so keeps the shared renderer.
  ScenceObsHp* first = obstacle("First", mesh);
  obstacle("Second", mesh);   // the same renderer: left out
  obstacle("Bare", nullptr);  // no renderer: refused

  scenes.LoadSceneFinish();
  // Lets the removal of the misplaced tuning component take effect before it is checked.
  s.Frame();
  const SceneAreaData& data = scenes.GetCurAreaData();
  EXPECT_EQ(data.SceneProjectorShadow.get(), shadow);
  ASSERT_EQ(data.scenceObsDic.size(), 1u);
  // The key is the id of the object holding the renderer, not of the obstacle's own object, which
  // is why asking with crate finds First.
  EXPECT_EQ(data.scenceObsDic.at(std::to_string(crate->GetInstanceID())).get(), first);
  EXPECT_EQ(scenes.GetScenceObs(*crate), first);
  EXPECT_EQ(scenes.GetScenceObs(*area), nullptr);
  EXPECT_TRUE(s.log.Contains("share one renderer; Second is left out", LogLevel::Warning));
  EXPECT_TRUE(s.log.Contains("the obstacle Bare names no mesh renderer", LogLevel::Error));
  // The tuning goes; the area and its markers stay.
  ASSERT_NE(GameObject::Find("Area_Snowfield_A"), nullptr);
  EXPECT_EQ(area->GetComponent<CameraComponent>(), nullptr);
  EXPECT_EQ(data.playerHidetPointsList.front()->gameObject()->name(), "Cover");
  EXPECT_TRUE(s.log.Contains("the camera tuning sits on the area Area_Snowfield_A", LogLevel::Warning));
}

TEST_F(SceneLoad, ASceneWithoutAProjectorLeavesItEmpty) {
  Tables(7);
  GameObject::Create("Area_Snowfield_A");
  scenes.LoadSceneFinish();
  EXPECT_EQ(scenes.GetCurAreaData().SceneProjectorShadow, nullptr);
}

TEST_F(SceneLoad, ABrokenOffEnemyGetsTheNearestFreeCoverOfItsTypeUnmarked) {
  Tables(7);
  GameObject* area = GameObject::Create("Area_Snowfield_A");
  Cover(area, "NearButTaken", {1, 0, 0}, true);
  auto* west = Cover(area, "West", {-3, 0, 0});
  Cover(area, "East", {3, 0, 0});
  // Only 1 m from the enemy, so a query that ignored the type would return it.
  auto* high = Marker<EnemyHidePoint>(area, "High", {0, 0, 1});  // nearest of all, but raised
  high->enemyType = EnemyType::Upper;
  scenes.LoadSceneFinish();
  auto* enemy = GameObject::Create("Rifleman")->AddComponent<EnemyEnity>();
  enemy->enemyType = EnemyType::Bottom;

  // The enemy was created without a position and stands at the origin, 3 m from both free covers.
  EXPECT_EQ(scenes.GetEnemyNearHidePoint(enemy), west);  // West and East are as near: the earlier wins
  EXPECT_FALSE(west->hasEnemy);                          // the caller marks it
  west->hasEnemy = true;
  enemy->transform()->SetPosition({-10, 0, 0});
  // From x -10 West is nearest at 7 m but is now marked, as is NearButTaken at 11 m, so East at 13
  // m is what remains.
  EXPECT_EQ(scenes.GetEnemyNearHidePoint(enemy)->gameObject()->name(), "East");
  for (const auto& point : scenes.GetCurAreaData().enemyHidetPointsDic.at(EnemyType::Bottom)) point->hasEnemy = true;
  EXPECT_EQ(scenes.GetEnemyNearHidePoint(enemy), nullptr);
  // A null enemy gives null rather than a crash.
  EXPECT_EQ(scenes.GetEnemyNearHidePoint(nullptr), nullptr);
}

}  // namespace
