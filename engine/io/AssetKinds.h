#pragma once
// Loaders of asset payloads by kind name, for the bundle container. The kinds
// "template", "scene", "text", "sprite", "clip", "material" and "controller"
// (an animator controller) are built in;
// Register adds or replaces one.
//
// A loader gets the payload, the asset's own name (its file name without the
// extension) and a resolver for assets it refers to by name; it returns the
// asset, or null after logging why not.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/io/Template.h"

namespace engine {

using AssetKindLoader = std::function<std::shared_ptr<Asset>(std::span<const std::uint8_t> payload,
                                                             const std::string& name, const AssetResolver& resolver)>;

class AssetKinds {
 public:
  // Registering a kind again replaces its loader.
  static void Register(std::string kind, AssetKindLoader loader);
  // Null for a kind nobody registered.
  static const AssetKindLoader* Find(std::string_view kind);
};

}  // namespace engine
