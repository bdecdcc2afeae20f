#pragma once
// The whole game over the built package, as the program starts it: a fresh
// engine with the simulated phone, a store in a temp folder (consent given
// before, unless a test asks otherwise), every game type registered and the
// scene "Loading" loaded.
//
//   GameFixture game;
//   ASSERT_TRUE(game.StartUp());  // the main menu is up and the loading screen closed

#include <functional>

#include "core/app/GameGlobalData.h"
#include "core/app/GameSetup.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/SimulatedNative.h"
#include "services/GamePrivacy.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace game::testing {

class GameFixture : public engine::testing::EngineFixture {
 public:
  explicit GameFixture(bool consentGiven = true, bool load = true) {
    engine::DataFolder::SetOverride(folder.Path());
    engine::KeyValueStore::ResetDefault();
    if (consentGiven) engine::KeyValueStore::Default().SetInt(GamePrivacy::saveStr, 1);
    RegisterGame();
    if (load) engine::SceneManager::LoadScene(LoadingScene::kName);
  }
  ~GameFixture() { engine::DataFolder::SetOverride({}); }

  // A whole start-up or scene load takes seconds, not frames: half a minute by default.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 30 * 60) {
    return EngineFixture::RunUntil(done, maxFrames);
  }
  // Runs until the menu loading has finished and the loading screen is closed.
  bool StartUp() {
    return RunUntil([] {
      const Loading* loading = GameGlobalData::LoadingManager.get();
      return GameGlobalData::IsLoadingFinish && loading && loading->isInit;
    });
  }

  engine::TempFolder folder;
  engine::SimulatedNative native;
};

}  // namespace game::testing
