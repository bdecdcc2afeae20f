// The whole start-up of a returning player (consent stored before), from the
// scene "Loading" to the closed loading screen: the bundle table, the 18
// tables, the texts, "Main" with every manager, the main menu, the camera
// rig, the sprite table and the 66 clips. Frames are stepped at 1/60 s, so
// the fixed waits (the scene load's second, the consent's half second) cost
// no time and the figure is the work the start-up does. Target: at most
// 500 ms (release). One iteration: the game's managers start once per process.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "core/app/GameGlobalData.h"
#include "core/app/GameSetup.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/SimulatedNative.h"
#include "services/GamePrivacy.h"

namespace {

void BM_StartUpToTheMainMenu(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "sandbag-startup-bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::DataFolder::SetOverride(data);
  for (auto _ : state) {
    engine::Engine engine;
    engine::SimulatedNative native;
    engine::KeyValueStore::Default().SetInt(GamePrivacy::saveStr, 1);
    RegisterGame();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    auto ready = [] {
      const Loading* loading = GameGlobalData::LoadingManager.get();
      return GameGlobalData::IsLoadingFinish && loading && loading->isInit;
    };
    for (int frame = 0; frame < 60 * 30 && !ready(); ++frame) engine.Frame(1.0f / 60.0f);
    if (!ready()) state.SkipWithError("the start-up did not finish");
  }
  engine::DataFolder::SetOverride({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
