#pragma once
// One loaded bundle: the opened engine bundle, its main asset, the bundles it
// depends on, the number of loaded bundles that depend on it, and the user
// objects that hold it (weakly: a user stops holding it when destroyed). The
// asset-bundle manager unloads it once it is unused.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/assets/AssetBundleData.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AssetBundle;
}

namespace Game::ABSystem {

class AssetBundleInfo;

// The answer to a request: the loaded bundle, or none when it is missing or failed.
using LoadAssetCompleteHandler = std::function<void(std::shared_ptr<AssetBundleInfo>)>;

class AssetBundleInfo {
 public:
  using OnUnloadedHandler = std::function<void(AssetBundleInfo&)>;
  using InfoSet = std::unordered_set<std::shared_ptr<AssetBundleInfo>>;

  AssetBundleInfo();
  virtual ~AssetBundleInfo();
  AssetBundleInfo(const AssetBundleInfo&) = delete;
  AssetBundleInfo& operator=(const AssetBundleInfo&) = delete;

  std::shared_ptr<engine::AssetBundle> bundle;
  std::string bundleName;  // the bundle file name, lower-cased
  std::shared_ptr<const AssetBundleData> data;

  float minLifeTime = 5;  // seconds of game time a bundle stays after its last request
  float _readyTime = 0;   // game time of the end of the last batch that requested it
  bool _isReady = false;
  bool isReady() const { return _isReady; }

  int refCount = 0;                                 // loaded bundles that depend on this one
  InfoSet* deps = nullptr;                          // the bundles this one depends on
  std::vector<std::string>* depChildren = nullptr;  // names of the loaded bundles that depend on this one
  std::vector<engine::Ref<engine::Object>>* references = nullptr;  // the users
  OnUnloadedHandler onUnloaded;                                    // once, after Dispose

  // A copy of the main asset when it is an object template, retained as a
  // user; the template's own active flag is set to `enable` first.
  virtual engine::GameObject* Instantiate();
  virtual engine::GameObject* Instantiate(bool enable);
  virtual engine::GameObject* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                          bool enable);
  // Unloads the bundle (assets already taken stay alive) and lets go of its dependencies.
  virtual void Dispose();
  // The first asset the bundle lists, loaded on first use.
  virtual std::shared_ptr<engine::Asset> mainObject();

  std::shared_ptr<engine::Asset> Require(engine::Object* user);
  // The main asset as a T, retaining `user`; none, retaining nobody, when it is not a T.
  template <class T>
  std::shared_ptr<T> Require(engine::Object* user) {
    auto asset = std::dynamic_pointer_cast<T>(mainObject());
    if (asset) Retain(user);
    return asset;
  }
  // Throws std::invalid_argument("Please set the user!") for no owner.
  void Retain(engine::Object* owner);
  // Drops the users that are gone; returns how many are left.
  int UpdateReference();
  bool isUnused();
  void AddDependency(const std::shared_ptr<AssetBundleInfo>& target);
  // The bundle's first scene path; empty when it holds no scene.
  std::string GetScenePath() const;

 private:
  engine::GameObject* InstantiateCopy(bool enable,
                                      const std::function<engine::GameObject*(const engine::GameObject*)>& copy);

  std::shared_ptr<engine::Asset> _mainObject;
};

}  // namespace Game::ABSystem
