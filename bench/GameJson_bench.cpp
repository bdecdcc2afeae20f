// Loading and parsing the 18 shipped configuration tables from the package
// the build packed (bundles fetched, de-scrambled, opened, their text parsed
// into the tables), from the first request to the completion. Target: at
// most 20 ms.

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetBundlePathResolver.h"
#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/PackageFolder.h"

namespace {

void BM_LoadShippedTables(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  std::filesystem::path dependencyFile = engine::PackageFolder::Path() /
                                         Game::ABSystem::AssetBundlePathResolver::BundleSaveDirName /
                                         Game::ABSystem::AssetBundlePathResolver::DependFileName;
  if (!std::filesystem::exists(dependencyFile)) {
    state.SkipWithError("no package: build the package target first");
    return;
  }
  std::unique_ptr<engine::Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.reset();  // a fresh engine and manager: no bundle loaded yet
    engine = std::make_unique<engine::Engine>();
    auto* manager = Game::ABSystem::AssetBundleManager::Instance();
    manager->Init(nullptr);
    engine->Frame();
    bool loaded = false;
    state.ResumeTiming();
    GameJson::Instance().Init([&] { loaded = true; }, engine::GameObject::Create("Loading"));
    for (int frame = 0; frame < 60 && !loaded; ++frame) engine->Frame();
    if (!loaded) state.SkipWithError("not every table was loaded");
  }
  engine.reset();
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

}  // namespace
