#pragma once
// Built-in resources: assets that ship inside the program instead of in a
// bundle (a template every run needs before any bundle is read, for one).
// The program registers each payload once, by name and asset kind, at
// start-up; Load makes the asset on its first use in the current engine and
// hands out that one asset for as long as the engine lives.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"

namespace engine {

class Resources {
 public:
  // `kind` is an asset kind of AssetKinds ("template", "text", ...). Registering a
  // name again replaces the payload for engines that have not loaded it yet.
  static void Register(std::string name, std::string kind, std::string payload);

  // Null, with a log line naming it, when no payload has the name or its kind refuses it.
  static std::shared_ptr<Asset> Load(std::string_view name);
  // Null, logged, also when the asset is not a T.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<Asset> asset = Load(name);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) Debug::LogError("Resources: " + std::string(name) + " is not of the kind asked for");
    return typed;
  }

  // Forgets the loaded built-in assets nothing else holds; they load again on their next use.
  static void UnloadUnusedAssets();
};

}  // namespace engine
