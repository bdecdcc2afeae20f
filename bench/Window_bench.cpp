// Frames drawn per second in a 540 x 960 window on the software renderer
// (Mesa's llvmpipe), the main menu up: each frame is the engine's whole
// frame, its drawing and the copy to the window. Target: at least 60 (release).
// Without an X display the window opens on SDL's offscreen driver.

#include <cstdlib>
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
#include "engine/window/Frontend.h"
#include "services/GamePrivacy.h"

namespace {

void BM_MainMenuFramesInAWindow(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "sandbag-window-bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::DataFolder::SetOverride(data);
  engine::Frontend::Settings settings;
  settings.hidden = true;
  auto frontend = engine::Frontend::Open(settings);
  if (!frontend) {
    state.SkipWithError("no window");
    return;
  }
  {
    engine::Engine engine;
    engine::SimulatedNative native;
    frontend->Attach(engine);
    engine::KeyValueStore::Default().SetInt(GamePrivacy::saveStr, 1);
    RegisterGame();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    auto ready = [] {
      const Loading* loading = GameGlobalData::LoadingManager.get();
      return GameGlobalData::IsLoadingFinish && loading && loading->isInit;
    };
    for (int frame = 0; frame < 60 * 30 && !ready(); ++frame) engine.Frame(1.0f / 60.0f);
    if (!ready()) state.SkipWithError("the start-up did not finish");
    for (auto _ : state) {
      engine.Frame(1.0f / 60.0f);
      frontend->Present();
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
  }
  engine::DataFolder::SetOverride({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MainMenuFramesInAWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
