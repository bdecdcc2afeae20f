#pragma once
// One bundle as the dependency file "dep.all" lists it.

#include <string>
#include <vector>

namespace Game::ABSystem {

// Written by the packer; the loader does not act on it.
enum class AssetBundleExportType : int { Asset = 1, Root = 2, RootAsset = 3, Standalone = 4 };

struct AssetBundleData {
  std::string fullName;   // the bundle file name: SHA-1 of the lower-cased asset path + ".strundle"
  std::string shortName;  // the lower-cased asset path
  std::string hash;       // content hash; carried, never compared
  std::string debugName;  // for diagnostics only
  AssetBundleExportType compositeType = AssetBundleExportType::Asset;
  std::vector<std::string> dependencies;  // full names, in file order
};

}  // namespace Game::ABSystem
