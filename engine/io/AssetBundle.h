#pragma once
// An opened bundle: the container's table and payloads in memory. Assets are
// made from their payloads on first LoadAsset and cached; the scenes a bundle
// holds can be loaded through SceneManager, by name or path, while it is
// loaded. Unload drops the bundle, but assets already taken from it stay alive
// with whoever holds them.
//
// Assets in templates refer to assets of other bundles by name; those are
// found among the loaded bundles (FindLoadedAsset), so a bundle's
// dependencies are loaded before its assets are taken.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AssetBundle {
 public:
  // Null, with a log line naming `name` and what was wrong, when the bytes
  // are not a bundle. Takes the bytes without copying them.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return contents_ != nullptr; }
  // The names of the assets that are not scenes, in table order.
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // Asset names compare without letter case.
  bool Contains(std::string_view assetName) const;
  // Null (logged) when the bundle has no such asset or its kind does not load.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName);
  void Unload();

  // An asset of any loaded bundle, by name; null when none has it.
  static std::shared_ptr<Asset> FindLoadedAsset(std::string_view assetName);

  struct Contents;

 private:
  AssetBundle(std::string name, std::shared_ptr<const Contents> contents);
  int IndexOf(std::string_view assetName) const;
  void RegisterScenes();
  void UnregisterScenes();

  std::string name_;
  std::shared_ptr<const Contents> contents_;
  std::vector<std::shared_ptr<Asset>> loaded_;  // by entry index
  std::vector<bool> loading_;                   // an asset that refers back to itself stops here
};

}  // namespace engine
