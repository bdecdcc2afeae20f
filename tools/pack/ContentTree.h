#pragma once
// Reads the source tree: every file under <root>/Assets becomes one asset,
// named by its path with dots for slashes. A template's, scene's or
// material's dependencies are the other assets its JSON names (in any letter
// case) anywhere in its text.

#include <filesystem>
#include <vector>

#include "tools/pack/ContentAsset.h"

namespace pack {

// Sorted by path. Files of unknown kinds are skipped with a warning; JSON
// that does not parse is an error.
std::vector<ContentAsset> ReadContentTree(const std::filesystem::path& root, PackReport& report);
// Several trees as one: an asset of one may name an asset of another; the
// same path in two trees is left to the packer, which refuses it.
std::vector<ContentAsset> ReadContentTree(const std::vector<std::filesystem::path>& roots, PackReport& report);

// Fills `dependencies` of the assets whose kind names assets.
void FindDependencies(std::vector<ContentAsset>& assets, PackReport& report);

}  // namespace pack
