/*
 * Turns content names into text, assets and live objects for the checks. ContentAssets picks a
 * loader by extension and feeds it the text ReadText finds; a null asset means an unhandled
 * extension, no text or no loader. Instantiated cleans up through the current engine, so one must
 * exist when it is destroyed.
 */
#include "tools/check/ContentFiles.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/io/AssetKinds.h"
#include "tools/check/ContentRules.h"

namespace contentfiles {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::AssetResolver ContentAssets(const fs::path& content) {
  return [content](std::string_view name) -> std::shared_ptr<engine::Asset> {
    std::string asset(name);
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name serves as the
    // extension.
    std::string extension = asset.substr(asset.rfind('.') + 1);
    const char* kind = extension == "mat"          ? "material"
                       : extension == "prefab"     ? "template"
                       : extension == "controller" ? "controller"
                                                   : nullptr;
    std::string text = kind ? ReadText(FileOfAsset(content, asset)) : std::string();
    const engine::AssetKindLoader* loader = kind ? engine::AssetKinds::Find(kind) : nullptr;
    if (text.empty() || !loader) return nullptr;
    // Assets.Project.X.mat yields X.
    std::string own = asset.substr(0, asset.rfind('.'));
    own = own.substr(own.rfind('.') + 1);
    return (*loader)(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), own, {});
  };
}

Instantiated::~Instantiated() {
  for (engine::GameObject* root : roots) engine::Object::Destroy(root);
  // Destroy alone does not finish the removal; this frame does.
  engine::Engine::Current().Frame(0);
}

}  // namespace contentfiles
