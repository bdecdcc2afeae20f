/*
 * Loads one listed bundle from the package after the bundles it depends on. Start moves an idle
 * loader to loading and starts its dependencies; when the last has finished, the loader is queued
 * with the manager. LoadBundle then starts the coroutine that fetches the file, processes its
 * bytes and opens the bundle, ending in Complete or Error. An unload returns the loader to its
 * idle state, so the same object can load again.
 */
#include "core/assets/MobileAssetBundleLoader.h"

#include <algorithm>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/RunTimeEncrypt.h"
#include "engine/core/Debug.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/PackageRequest.h"

namespace Game::ABSystem {
namespace {

// The loaders whose dependencies are being started, outermost first. A
// dependency found on it closes a cycle of "dep.all" that would otherwise
// leave every loader on the cycle waiting for another.
std::vector<const AssetBundleLoader*>& StartChain() {
  static std::vector<const AssetBundleLoader*> chain;
  return chain;
}

// Ties the chain entry to a scope, so each push is matched by a pop however StartDependencies is
// left.
struct OnStartChain {
  explicit OnStartChain(const AssetBundleLoader* loader) { StartChain().push_back(loader); }
  ~OnStartChain() { StartChain().pop_back(); }
};

std::string Describe(const AssetBundleLoader* loader) {
  return loader->bundleName + (loader->bundleData ? " (" + loader->bundleData->shortName + ")" : std::string());
}

void LogCycle(const AssetBundleLoader* dependant, const AssetBundleLoader* repeated) {
  auto& chain = StartChain();
  std::string cycle;
  // Prints from the repeated loader onwards: with A, B, C on the chain and C depending on B, the
  // log shows B -> C -> B and leaves out A.
  for (auto it = std::find(chain.begin(), chain.end(), repeated); it != chain.end(); ++it) {
    cycle += Describe(*it) + " -> ";
  }
  engine::Debug::LogWarning("Bundle dependency cycle in dep.all: " + cycle + Describe(repeated) + "; " +
                            dependant->bundleName + " loads without waiting for " + repeated->bundleName);
}

}  // namespace

void MobileAssetBundleLoader::Start() {
  // A failure is remembered, so later requests are answered with the error without another fetch.
  if (_hasError) {
    state = LoadState::State_Error;
    Error();
    return;
  }
  switch (state) {
    case LoadState::State_Complete:
      Complete();
      break;
    case LoadState::State_Error:
      Error();
      break;
    case LoadState::State_Loading:
      // The load under way will answer this request too; starting again would fetch the file
      // twice.
      break;
    case LoadState::State_None:
      state = LoadState::State_Loading;
      StartDependencies();
      break;
  }
}

void MobileAssetBundleLoader::StartDependencies() {
  // The list is built once and kept across unloads, so a reload starts the same dependency
  // loaders.
  if (!depLoaders) {
    depLoaders.emplace();
    for (const std::string& name : bundleData->dependencies) {
      depLoaders->push_back(bundleManager->CreateLoader(name, {}));
    }
    RefreshPrority();
  }
  OnStartChain onChain(this);
  _repeatedDeps.assign(depLoaders->size(), false);
  // Held while the dependencies start, so one that fails at once cannot queue this loader early.
  _currentLoadingDepCount = 1;
  for (std::size_t i = 0; i < depLoaders->size(); ++i) {
    AssetBundleLoader* dependency = (*depLoaders)[i].get();
    if (dependency->isComplete()) continue;
    if (std::find(StartChain().begin(), StartChain().end(), dependency) != StartChain().end()) {
      LogCycle(this, dependency);
      _repeatedDeps[i] = true;
      continue;
    }
    ++_currentLoadingDepCount;
    // Registered before Start, because a dependency can finish inside that call and its answer
    // would otherwise be missed.
    dependency->onComplete.push_back([this](const std::shared_ptr<AssetBundleInfo>&) { OnDepComplete(); });
    dependency->Start();
  }
  // Gives back the initial hold. With two dependencies pending the count goes 1, 2, 3 and back to
  // 2 here, and the second answer queues the loader; with none pending it drops to 0 and queues at
  // once.
  OnDepComplete();
}

// A failed dependency counts as finished too: the bundle loads without it.
void MobileAssetBundleLoader::OnDepComplete() {
  if (--_currentLoadingDepCount == 0) bundleManager->Enqueue(this);
}

void MobileAssetBundleLoader::LoadBundle() {
  _assetBundleSourceFile = bundleManager->pathResolver.GetBundleSourceFile(bundleName, true);
  bundleManager->StartCoroutine(LoadFromPackage());
}

engine::Coroutine MobileAssetBundleLoader::LoadFromPackage() {
  _loadAssetBundleWww = engine::PackageRequest::Get(_assetBundleSourceFile);
  co_await engine::WaitForOperation(_loadAssetBundleWww);
  std::shared_ptr<engine::PackageRequest> request = std::move(_loadAssetBundleWww);
  _loadAssetBundleWww = nullptr;
  if (!request->error().empty()) {
    Error();
    engine::Debug::LogError("_loadAssetBundleWww error:" + _assetBundleSourceFile);
    co_return;
  }
  std::vector<std::uint8_t> bytes = request->TakeBytes();
  // Works on the buffer that the next line moves away, so it has to run first.
  RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
  _bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), bundleName);
  if (_bundle) {
    Complete();
  } else {
    Error();  // the container was logged with the file name; never a record without a bundle
  }
}

void MobileAssetBundleLoader::Complete() {
  // A repeated Start on a loaded bundle finds the record in place and only passes on to the base
  // class.
  if (!bundleInfo) {
    state = LoadState::State_Complete;
    bundleInfo = bundleManager->CreateBundleInfo(this, std::move(_bundle));
    bundleInfo->_isReady = true;
    bundleInfo->onUnloaded = [this](AssetBundleInfo& info) { OnBundleUnload(info); };
    for (std::size_t i = 0; i < depLoaders->size(); ++i) {
      // A dependency skipped because of a cycle was not waited for and may have no record yet.
      if (!_repeatedDeps[i]) bundleInfo->AddDependency((*depLoaders)[i]->bundleInfo);
    }
    _bundle = nullptr;
  }
  AssetBundleLoader::Complete();
}

void MobileAssetBundleLoader::OnBundleUnload(AssetBundleInfo&) {
  bundleInfo = nullptr;
  // Back to State_None, so the next Start loads again instead of answering with the dropped
  // record.
  state = LoadState::State_None;
  _prority = 0;
}

void MobileAssetBundleLoader::Error() {
  _hasError = true;
  state = LoadState::State_Error;
  bundleInfo = nullptr;
  AssetBundleLoader::Error();
}

}  // namespace Game::ABSystem
