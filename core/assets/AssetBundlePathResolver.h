#pragma once
// Where the files of the bundle folder are fetched from.

#include <string>
#include <string_view>

namespace Game::ABSystem {

class AssetBundlePathResolver {
 public:
  static constexpr const char* BundleSaveDirName = "AssetBundles";
  static constexpr const char* DependFileName = "dep.all";

  // forWWW: the address for a package fetch, "jar:file://{data path}!/assets/AssetBundles/{path}";
  // otherwise the file's path in the package folder.
  std::string GetBundleSourceFile(std::string_view path, bool forWWW) const;
};

}  // namespace Game::ABSystem
