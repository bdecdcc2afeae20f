#pragma once
// The one way the game loads content. A caller names an asset by its dotted
// path ("Assets.Project.GameJson.LevelConfig.json") and gets, on a later
// frame, the loaded bundle as an AssetBundleInfo, from which it takes the
// asset or a copy of it. The manager reads "dep.all" at start-up, keeps one
// loader per bundle for the run, loads dependencies before their dependants,
// runs at most MAX_REQUEST fetches at a time in priority order, and every
// 5 s of game time unloads up to 20 bundles that nobody uses any more.
//
// A component on the persistent object "AssetBundleManager", made by Instance.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/assets/AssetBundleDataReader.h"
#include "core/assets/AssetBundleInfo.h"
#include "core/assets/AssetBundleLoader.h"
#include "core/assets/AssetBundlePathResolver.h"
#include "core/assets/LoaderSet.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace Game::ABSystem {

class AssetBundleManager : public engine::Behaviour {
 public:
  static constexpr const char* NAME = "AssetBundleManager";
  static constexpr int MAX_REQUEST = 100;
  static constexpr int MAX_UNLOADS_PER_CHECK = 20;
  static constexpr float UNUSED_CHECK_SECONDS = 5;

  // Made, with its object kept across scene loads, on first use.
  static AssetBundleManager* Instance();

  // Fetches "dep.all" and runs `callback` once its table is filled (or found
  // missing: then every request is of a missing bundle).
  void Init(std::function<void()> callback);
  // Chooses the reader by the first four characters (ABDT text, ABD and any
  // other character packed), fills the table, then runs `callback`.
  void Init(std::span<const std::uint8_t> depStream, std::function<void()> callback);

  // Requests the bundle of a dotted asset path. `handler` is always called
  // on a later frame, never inside Load.
  AssetBundleLoader* Load(std::string_view path, LoadAssetCompleteHandler handler);
  AssetBundleLoader* Load(std::string_view path, int prority, LoadAssetCompleteHandler handler);

  // ---- for the loaders
  // The cached loader of a listed bundle (by file name, else by `oriName` as
  // short name), or a new missing-bundle loader.
  std::shared_ptr<AssetBundleLoader> CreateLoader(std::string_view abFileName, std::string_view oriName);
  void Enqueue(AssetBundleLoader* loader);
  void LoadComplete(AssetBundleLoader* loader);
  void LoadError(AssetBundleLoader* loader);
  std::shared_ptr<AssetBundleInfo> CreateBundleInfo(AssetBundleLoader* loader,
                                                    std::shared_ptr<engine::AssetBundle> assetBundle);

  // Disposes the unused bundles (at most 20), never during a batch unless forced.
  void UnloadUnusedBundle(bool force);
  void RemoveAll();

  AssetBundlePathResolver pathResolver;
  const AssetBundleDataReader* depInfoReader() const { return _depInfoReader.get(); }
  int requestRemain() const { return _requestRemain; }
  bool isCurrentLoading() const { return _isCurrentLoading; }
  const std::map<std::string, std::shared_ptr<AssetBundleInfo>>& loadedAssetBundle() const {
    return _loadedAssetBundle;
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // The loader of a listed bundle.
  virtual std::shared_ptr<AssetBundleLoader> CreateLoader();

 private:
  static void InstallPrefabLoader();
  engine::Coroutine LoadDependFile();
  engine::Coroutine CheckUnusedBundle();
  void StartRequestedLoaders();
  void StartFetches();
  void EndBatch();

  int _requestRemain = MAX_REQUEST;
  std::vector<std::shared_ptr<AssetBundleLoader>> _requestQueue;
  LoaderSet _nonCompleteLoaderSet;
  LoaderSet _currentLoadQueue;
  LoaderSet _thisTimeLoaderSet;
  std::unordered_set<const AssetBundleLoader*> _slotHolders;
  bool _isCurrentLoading = false;
  std::map<std::string, std::shared_ptr<AssetBundleInfo>> _loadedAssetBundle;
  std::map<std::string, std::shared_ptr<AssetBundleLoader>, std::less<>> _loaderCache;
  std::unique_ptr<AssetBundleDataReader> _depInfoReader;
  std::function<void()> _initCallback;
};

}  // namespace Game::ABSystem
