#pragma once
// A loader carries one bundle through its life for the whole run: its
// dependencies first, a fetch slot of the manager, the fetch, the record, and
// the handlers of every request that waited for it. The manager keeps one per
// bundle, so the same loader answers later requests, reloads the bundle after
// it was unloaded, and keeps failing a bundle whose fetch failed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetBundleData.h"
#include "core/assets/AssetBundleInfo.h"

namespace Game::ABSystem {

class AssetBundleManager;

enum class LoadState : int { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
 public:
  AssetBundleLoader() : id(idCounter++) {}
  virtual ~AssetBundleLoader() = default;
  AssetBundleLoader(const AssetBundleLoader&) = delete;
  AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

  static inline int idCounter = 0;  // the next loader's id

  std::vector<LoadAssetCompleteHandler> onComplete;  // called in the order added
  std::string bundleName;                            // the bundle file name; the asset asked for, for a missing bundle
  std::shared_ptr<const AssetBundleData> bundleData;
  std::shared_ptr<AssetBundleInfo> bundleInfo;  // none until complete
  AssetBundleManager* bundleManager = nullptr;
  LoadState state = LoadState::State_None;
  // One per dependency of the record, in its order; made at the first start.
  std::optional<std::vector<std::shared_ptr<AssetBundleLoader>>> depLoaders;
  const int id;
  // The frame of the request waiting to be started, which the manager starts
  // on a later frame only, so no handler runs in the frame of its request.
  int requestFrame = 0;

  int prority() const { return _prority; }
  // A different value is stored and passed down to the dependencies.
  void SetPrority(int value);
  // Raises every dependency whose priority is lower to this one's, and theirs in turn.
  void RefreshPrority();

  // Negative when this loader fetches first: higher priority, then lower id.
  virtual int CompareTo(const AssetBundleLoader& other) const;
  virtual void Start() = 0;
  // Starts the fetch, once the loader holds a slot.
  virtual void LoadBundle() {}
  virtual bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
  // Calls the waiting handlers with the record, then tells the manager.
  virtual void Complete();
  // Calls the waiting handlers with none, then tells the manager.
  virtual void Error();

 protected:
  int _prority = 0;

 private:
  void CallHandlers();
};

}  // namespace Game::ABSystem
