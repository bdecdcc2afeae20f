/*
 * Joins the application's data path, the bundle folder and the file name; in the jar form, "!"
 * separates the package file from the entry inside it.
 */
#include "core/assets/AssetBundlePathResolver.h"

#include "engine/platform/Application.h"

namespace Game::ABSystem {

std::string AssetBundlePathResolver::GetBundleSourceFile(std::string_view path, bool forWWW) const {
  std::string dataPath = engine::Application::dataPath();
  if (!forWWW) return dataPath + "/" + BundleSaveDirName + "/" + std::string(path);
  return "jar:file://" + dataPath + "!/assets/" + BundleSaveDirName + "/" + std::string(path);
}

}  // namespace Game::ABSystem
