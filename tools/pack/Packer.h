#pragma once
// Writes the package's bundle folder: one scrambled bundle per asset, named
// by the SHA-1 of its lower-cased dotted path + ".strundle", each a bundle
// container holding that one asset, and "dep.all" listing every bundle with
// the bundles of the assets it names.

#include <filesystem>
#include <vector>

#include "core/assets/AssetBundleData.h"
#include "tools/pack/ContentAsset.h"

namespace pack {

struct PackOptions {
  bool textDependencyFile = false;  // "dep.all" in the text form instead of the packed one
  bool scramble = true;             // false leaves the bundles readable (fuzzing seeds)
};

// The file name of the bundle of a dotted asset path.
std::string BundleFileName(const std::string& assetPath);

// The records of "dep.all" for `assets`, in their order; an asset named twice
// (in any letter case) is an error.
std::vector<Game::ABSystem::AssetBundleData> MakeRecords(const std::vector<ContentAsset>& assets, PackReport& report);

// Replaces <package>/AssetBundles with the bundles of `assets`.
void WritePackage(const std::vector<ContentAsset>& assets, const std::filesystem::path& package,
                  const PackOptions& options, PackReport& report);

}  // namespace pack
