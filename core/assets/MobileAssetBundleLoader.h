#pragma once
// The loader of every bundle the dependency file lists: it fetches the
// scrambled file from the package, de-scrambles it in place and opens it
// from memory.

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetBundleLoader.h"
#include "engine/core/Coroutine.h"

namespace engine {
class AssetBundle;
class PackageRequest;
}  // namespace engine

namespace Game::ABSystem {

class MobileAssetBundleLoader : public AssetBundleLoader {
 public:
  // Answers at once when complete or failed; otherwise starts the
  // dependencies and queues for a fetch slot once none is pending.
  void Start() override;
  void LoadBundle() override;
  void Complete() override;
  // Fails for the rest of the run.
  void Error() override;
  // The record was disposed: the next request loads the bundle again.
  void OnBundleUnload(AssetBundleInfo& info);

 protected:
  virtual engine::Coroutine LoadFromPackage();

 private:
  void StartDependencies();
  void OnDepComplete();

  int _currentLoadingDepCount = 0;
  std::shared_ptr<engine::AssetBundle> _bundle;
  bool _hasError = false;
  std::string _assetBundleSourceFile;
  std::shared_ptr<engine::PackageRequest> _loadAssetBundleWww;
  // Dependencies that lead back to this loader: treated as finished, and left
  // out of the record so no two records hold each other.
  std::vector<bool> _repeatedDeps;
};

}  // namespace Game::ABSystem
