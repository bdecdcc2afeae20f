/*
 * Drives scene changes through a started game and checks when the loading object lets a scene in
 * and how often it announces one. The fixture starts the game, adds an empty level scene and hooks
 * a probe to the finish notification; a test then requests a scene, runs frames until the engine
 * reports it loaded, and reads the probe's count. ChangeScene returns before the scene is there,
 * so the outcome can be read only after frames have run.
 */
#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "services/ServerManager.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"

namespace {

using game::testing::GameFixture;
using screens::testing::ProbeMediator;

class BattleSceneLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp and keeps the test body from running against a game that
    // did not start.
    ASSERT_TRUE(game.StartUp());
    engine::SceneManager::RegisterScene("Level3", "Assets/Scenes/Level3.kestle", [](engine::Scene) {});
    ApplicationFacade::Instance().RegisterMediator(probe);
  }
  // As the level's scene controller does: the loading object comes back for the battle load.
  Loading& loading() {
    // Each call activates the object again, even inside an expectation, so loading() cannot be
    // used to find out whether the object was hidden.
    GameGlobalData::LoadingManager->gameObject()->SetActive(true);
    return *GameGlobalData::LoadingManager;
  }
  static bool Loaded(const char* name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

  GameFixture game;
  std::shared_ptr<ProbeMediator> probe =
      std::make_shared<ProbeMediator>("Probe", std::vector<std::string>{"LOAD_SCENE_FINISH"});
};

TEST_F(BattleSceneLoad, ALevelSceneArrivingAfterTheFirstLoadingReportsOnce) {
  loading().ChangeScene("Level3");
  EXPECT_TRUE(loading().obj_loading2->activeSelf());
  EXPECT_FALSE(loading().obj_loading1->activeSelf());
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Level3"); }));
  // Further frames give a second notification the chance to turn up, so the count below means
  // exactly once and not just at least once.
  game.Frames(2);
  EXPECT_EQ(probe->Count("LOAD_SCENE_FINISH"), 1);
  EXPECT_TRUE(loading().tempLoadSceneName.empty());
}

TEST_F(BattleSceneLoad, TheActivationWaitsForASecondAndForNinetyPercent) {
  engine::SceneManager::SetAsyncLoadFrames(120);  // 90 % after two seconds
  loading().ChangeScene("Level3");
  // The first second is a plain wait: at 0.9 s the load has not begun, so the engine knows no such
  // scene yet.
  game.Run(0.9f);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level3").IsValid());
  // This makes 2.8 s in all, about 1.8 s of them spent loading, which is short of the two seconds
  // needed for 90 %.
  game.Run(1.9f);
  EXPECT_FALSE(Loaded("Level3"));
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Level3"); }, 60));
}

TEST_F(BattleSceneLoad, TransitionArrivingFirstIsNotTakenForTheLevelScene) {
  GameGlobalData::CurGameSceneName = "Main";
  loading().ChangeScene("Level3");
  engine::SceneManager::LoadSceneAsync("Transition");  // a late "Transition" of the last battle's teardown
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Transition"); }));
  // The level is still on its way, so the arrival of another scene must not use up its one
  // notification.
  EXPECT_EQ(probe->Count("LOAD_SCENE_FINISH"), 0);
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Level3"); }));
  game.Frames(2);
  EXPECT_EQ(probe->Count("LOAD_SCENE_FINISH"), 1);
}

TEST_F(BattleSceneLoad, UnloadingAMissingSceneIsLoggedAndStillLoadsTransition) {
  loading().EndUnLoadScence("Nowhere");
  EXPECT_TRUE(game.log.Contains("卸载的场景为空", engine::LogLevel::Error));
  ASSERT_TRUE(game.RunUntil([] { return Loaded("Transition"); }));
  loading().EndUnLoadScence("");  // nothing at all for an empty name
}

TEST_F(BattleSceneLoad, TheRemoteSettingsFetcherComesWithTheLoadingSceneAndOutlivesIt) {
  engine::GameObject* fetcher = engine::GameObject::Find("ServerManager");
  ASSERT_NE(fetcher, nullptr);
  EXPECT_NE(fetcher->GetComponent<ServerManager>(), nullptr);
  EXPECT_TRUE(engine::SceneManager::GetActiveScene().name() != "Loading");  // the menu is up, the fetcher kept
  EXPECT_TRUE(game.log.Contains("ServerManager: this build names no remote settings host", engine::LogLevel::Log));
}

TEST(LoadingLight, TheMenuLightIsFlatGrey) {
  // A static call that writes global render settings, so no game is started. The grey is 144 of
  // 255: 144 / 255 = 0.5647059.
  Loading::ResetAbientMode();
  EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.5647059f);
  EXPECT_FLOAT_EQ(engine::RenderSettings::reflectionIntensity, 0.5f);
}

}  // namespace
