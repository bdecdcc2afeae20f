/*
 * Passes priorities down to dependencies, orders loaders for fetching, and ends a load by
 * answering the waiting handlers and then telling the manager.
 */
#include "core/assets/AssetBundleLoader.h"

#include <exception>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/Debug.h"

namespace Game::ABSystem {

void AssetBundleLoader::SetPrority(int value) {
  if (value == _prority) return;
  _prority = value;
  RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
  if (!depLoaders) return;
  for (const auto& dependency : *depLoaders) {
    // Only a strictly lower priority is raised, so the recursion also ends in a dependency cycle.
    if (dependency->_prority < _prority) {
      dependency->_prority = _prority;
      dependency->RefreshPrority();
    }
  }
}

int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
  if (_prority == other._prority) return id < other.id ? -1 : id > other.id ? 1 : 0;
  return _prority > other._prority ? -1 : 1;
}

void AssetBundleLoader::CallHandlers() {
  if (onComplete.empty()) return;
  // Taken out first, since a handler may request this bundle again and append to onComplete during
  // the loop.
  std::vector<LoadAssetCompleteHandler> handlers = std::move(onComplete);
  onComplete.clear();
  for (const auto& handler : handlers) {
    // A handler that throws must not keep the others, or the batch, from finishing.
    try {
      if (handler) handler(bundleInfo);
    } catch (const std::exception& e) {
      engine::Debug::LogError("A completion handler of the bundle '" + bundleName + "' threw: " + e.what());
    } catch (...) {
      engine::Debug::LogError("A completion handler of the bundle '" + bundleName + "' threw");
    }
  }
}

void AssetBundleLoader::Complete() {
  // Handlers go first: a Load made by one is then already waiting when the manager checks whether
  // the batch is over.
  CallHandlers();
  bundleManager->LoadComplete(this);
}

void AssetBundleLoader::Error() {
  CallHandlers();
  bundleManager->LoadError(this);
}

}  // namespace Game::ABSystem
