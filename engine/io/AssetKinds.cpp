/*
 * Maps kind names to the functions that build assets from payload bytes. The table is filled with
 * the built-in kinds on first access; Register changes it and Find looks a kind up for the bundle
 * code. The text-based loaders view the payload as characters and pass it to a parser or copy it.
 */
#include "engine/io/AssetKinds.h"

#include <map>

#include "engine/anim/AnimatorController.h"
#include "engine/io/MediaAssets.h"

namespace engine {
namespace {

// A view without a copy; the text ends at the payload's size, not at a null character.
std::string_view AsText(std::span<const std::uint8_t> payload) {
  return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

std::shared_ptr<Asset> LoadTemplate(std::span<const std::uint8_t> payload, const std::string& name,
                                    const AssetResolver& resolver) {
  return Template::Parse(AsText(payload), name, resolver);
}

std::shared_ptr<Asset> LoadController(std::span<const std::uint8_t> payload, const std::string& name,
                                      const AssetResolver&) {
  return AnimatorController::Parse(AsText(payload), name);
}

// The asset gets its own copy of the text, so it does not depend on the bundle's bytes.
std::shared_ptr<Asset> LoadText(std::span<const std::uint8_t> payload, const std::string& name, const AssetResolver&) {
  return std::make_shared<TextAsset>(name, std::string(AsText(payload)));
}

// Built in on first use: a static initialiser elsewhere would be dropped by
// the linker from the static library.
std::map<std::string, AssetKindLoader, std::less<>>& Loaders() {
  // std::less<> lets Find search with a string_view without building a string. Scenes share the
  // template loader, which is why a scene can be cast to Template.
  static std::map<std::string, AssetKindLoader, std::less<>> loaders = {
      {"template", LoadTemplate},
      {"scene", LoadTemplate},
      {"text", LoadText},
      {"sprite", LoadSpriteAsset},
      {"clip", LoadClipAsset},
      {"material", LoadMaterialAsset},
      {"controller", LoadController},
  };
  return loaders;
}

}  // namespace

void AssetKinds::Register(std::string kind, AssetKindLoader loader) {
  Loaders().insert_or_assign(std::move(kind), std::move(loader));
}

// Map nodes stay put, so the pointer survives the adding of other kinds; registering the same kind
// again changes the loader behind it.
const AssetKindLoader* AssetKinds::Find(std::string_view kind) {
  auto& loaders = Loaders();
  auto it = loaders.find(kind);
  return it == loaders.end() ? nullptr : &it->second;
}

}  // namespace engine
