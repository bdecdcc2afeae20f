// Loading 100 bundles with their dependencies from a warm package (the files
// already in the system's cache), from the first request to the last
// answer. Target: at most 20 ms.

#include <benchmark/benchmark.h>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/PackageFolder.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Packer.h"

namespace Game::ABSystem {
namespace {

constexpr int kBundles = 100;

// 70 templates, each naming two of 30 shared tables, a payload of a few kilobytes each.
std::vector<pack::ContentAsset> Assets() {
  std::vector<pack::ContentAsset> assets;
  std::string payload(4096, 'x');
  for (int i = 0; i < kBundles; ++i) {
    bool table = i < 30;
    std::string folderAndName =
        table ? "GameJson/T" + std::to_string(i) + ".json" : "Prefabs/P" + std::to_string(i) + ".prefab";
    pack::ContentAsset asset;
    asset.sourcePath = "Assets/Project/" + folderAndName;
    asset.path = asset.sourcePath;
    std::replace(asset.path.begin(), asset.path.end(), '/', '.');
    asset.kind = "text";
    asset.bytes.assign(payload.begin(), payload.end());
    if (!table) {
      asset.dependencies = {assets[i % 30].path, assets[(i * 7) % 30].path};
      if (asset.dependencies[0] == asset.dependencies[1]) asset.dependencies.pop_back();
    }
    assets.push_back(std::move(asset));
  }
  return assets;
}

void BM_LoadHundredBundlesWithDependencies(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::TempFolder folder;
  std::vector<pack::ContentAsset> assets = Assets();
  pack::PackReport report;
  pack::WritePackage(assets, folder.Path(), {}, report);
  if (!report.ok()) {
    state.SkipWithError(report.errors.front().c_str());
    return;
  }
  engine::PackageFolder::SetOverride(folder.Path());
  std::unique_ptr<engine::Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.reset();  // a fresh engine and manager: nothing loaded yet
    engine = std::make_unique<engine::Engine>();
    auto* manager = AssetBundleManager::Instance();
    manager->Init(nullptr);
    engine->Frame();
    int answered = 0;
    state.ResumeTiming();
    for (const auto& asset : assets) manager->Load(asset.path, [&](std::shared_ptr<AssetBundleInfo>) { ++answered; });
    for (int frame = 0; frame < 60 && answered < kBundles; ++frame) engine->Frame();
    if (answered != kBundles) state.SkipWithError("not every bundle was answered");
  }
  engine.reset();
  engine::PackageFolder::SetOverride({});
}
BENCHMARK(BM_LoadHundredBundlesWithDependencies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game::ABSystem
