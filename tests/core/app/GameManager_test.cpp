/*
 * Starts the whole game in a simulated engine and checks the order of scenes, the messages, the
 * first analytics events and what reaches the disk. Most tests let GameFixture::StartUp do
 * everything, while two build the fixture with (true, false) and load the first scene themselves,
 * so that they can prepare scenes or stored values. Checks on saved data first call
 * KeyValueStore::ResetDefault, which drops the live store and makes the next read come from the
 * file.
 */
#include "core/app/GameManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/scene/CameraManager.h"
#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/StartScene.h"
#include "core/data/GamePrefsHelper.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Scene.h"
#include "engine/io/KeyValueStore.h"
#include "engine/physics/LayerMask.h"
#include "meta/menu/MainView.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "support/GameFixture.h"
#include "support/RecordingAnalyzeSink.h"
#include "support/ScreenFixture.h"

namespace {

using game::testing::GameFixture;
using screens::testing::ScreenFixture;

int Count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST(StartUp, StartingInLoadingDoesNotLoadItAgainAndAnyOtherSceneGoesThere) {
  GameFixture game(true, false);
  // An empty scene that serves only as a starting point other than "Loading".
  engine::SceneManager::RegisterScene("Splash", "Splash", [](engine::Scene) {});
  std::vector<std::string> arrived;
  engine::SceneManager::sceneLoaded.Add([&](engine::Scene s, engine::LoadSceneMode) { arrived.push_back(s.name()); });
  engine::SceneManager::LoadScene("Loading");
  game.Frame();
  StartScene::Initialize();
  game.Frames(3);
  // A second "Loading" in the list would mean that Initialize had loaded the current scene again.
  EXPECT_EQ(arrived, std::vector<std::string>{"Loading"});

  engine::SceneManager::LoadScene("Splash");
  game.Frame();
  StartScene::Initialize();
  game.Frames(3);
  EXPECT_EQ(arrived, (std::vector<std::string>{"Loading", "Splash", "Loading"}));
}

TEST(StartUp, StoredConsentGoesStraightToMainAndTheMenuWithoutLoadSceneFinish) {
  GameFixture game;
  auto probe = std::make_shared<screens::testing::ProbeMediator>(
      "Probe", std::vector<std::string>{"LOAD_SCENE_FINISH", "MAIN_VIEW_INIT", "CLEAR_LOADING", "LOAD_AUDIO_FINISH"});
  // Registered before StartUp, so it hears every message of the start.
  ApplicationFacade::Instance().RegisterMediator(probe);
  ASSERT_TRUE(game.StartUp());
  EXPECT_EQ(GameGlobalData::CurGameSceneName, "Main");
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Main").IsValid());
  EXPECT_EQ(probe->Count("LOAD_SCENE_FINISH"), 0);
  EXPECT_EQ(probe->Count("MAIN_VIEW_INIT"), 1);
  EXPECT_EQ(probe->Count("LOAD_AUDIO_FINISH"), 1);
  EXPECT_EQ(probe->Count("CLEAR_LOADING"), 1);
  EXPECT_FALSE(game.log.Contains("Privacy consent asked"));
  EXPECT_NE(ScreenFixture::ViewOf<MainView>(), nullptr);
  // The loading screen is down and the next loading starts from 0.
  EXPECT_FALSE(GameGlobalData::LoadingManager->gameObject()->activeSelf());
  EXPECT_EQ(GameGlobalData::LoadingManager->curPercent, 0);
  EXPECT_NE(WeaponShopManager::Instance().GetTexture("AK-47"), nullptr);  // the gun icons are in, by GunName
  // The camera's masks name the project's layers.
  EXPECT_EQ(CameraManager::Instance().noramlLayerMask & engine::LayerMask::GetMask({"Enemy", "Player"}),
            engine::LayerMask::GetMask({"Enemy", "Player"}));
  // Needed for the check above: if the layer names were unknown both masks would be 0, and that
  // comparison would pass for any camera mask.
  EXPECT_NE(engine::LayerMask::GetMask({"Enemy", "Player"}), 0);
  EXPECT_EQ(game.log.Count(engine::LogLevel::Error), 0);
}

TEST(StartUp, TheFirstLaunchBuildsRegisterAndDau) {
  // Created before the game, so that it is already recording when the first events are built.
  RecordingAnalyzeSink sink;
  GameFixture game;
  ASSERT_TRUE(game.StartUp());
  EXPECT_EQ(Count(sink.ListNames(), "register"), 1);
  EXPECT_EQ(Count(sink.ListNames(), "dau"), 1);
  EXPECT_FALSE(GamePrefsHelper::Instance().GetFirstLogin());
  EXPECT_GT(GamePrefsHelper::Instance().GetLoginTime(), 1'700'000'000);
  engine::KeyValueStore::ResetDefault();  // killed before any pause: both were committed as they changed
  EXPECT_FALSE(GamePrefsHelper::Instance().GetFirstLogin());
  EXPECT_GT(GamePrefsHelper::Instance().GetLoginTime(), 1'700'000'000);
}

TEST(StartUp, ALaunchOnTheDayOfTheStoredLoginBuildsNoDau) {
  RecordingAnalyzeSink sink;
  GameFixture game(true, false);
  // Both values are needed: the flag suppresses "register", and a login on the same day suppresses
  // "dau".
  GamePrefsHelper::Instance().SetFirstLogin(false);
  // The simulated SDK syncs the game clock to the device's time (22:13 UTC) before "Main" loads.
  engine::KeyValueStore::Default().SetString("loginTime", "1700000000");
  engine::SceneManager::LoadScene("Loading");
  ASSERT_TRUE(game.StartUp());
  EXPECT_EQ(Count(sink.ListNames(), "register"), 0);
  EXPECT_EQ(Count(sink.ListNames(), "dau"), 0);
}

TEST(StartUp, PausingSavesTheProgressAndResumingWritesNothing) {
  GameFixture game;
  ASSERT_TRUE(game.StartUp());
  GameGlobalData::gold = 4321;
  game.engine().SetApplicationPaused(true);
  // Changed while paused, so a resume that saved would leave 99 on disk in place of 4321.
  GameGlobalData::gold = 99;
  game.engine().SetApplicationPaused(false);
  engine::KeyValueStore::ResetDefault();  // what is on disk
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 4321);
}

}  // namespace
