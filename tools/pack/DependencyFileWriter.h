#pragma once
// Writes "dep.all" in either form the game reads: packed ("ABDB", the name
// table, records of name indexes) or text ("ABDT" and a record of lines each).

#include <cstdint>
#include <vector>

#include "core/assets/AssetBundleData.h"

namespace pack {

using Game::ABSystem::AssetBundleData;

std::vector<std::uint8_t> WritePackedDependencyFile(const std::vector<AssetBundleData>& records);
std::vector<std::uint8_t> WriteTextDependencyFile(const std::vector<AssetBundleData>& records);

}  // namespace pack
