#pragma once
// The byte scrambler of bundle files: every byte XOR-ed with one key byte.
// Its own inverse, so the packer scrambles and the loader de-scrambles with
// it. The key is the build setting SANDBAG_BUNDLE_KEY.

#include <cstdint>
#include <vector>

namespace Game::ABSystem {

class RunTimeEncrypt {
 public:
  static const std::uint8_t bunldekey;

  // In place, over the whole array; returns the same array.
  static std::vector<std::uint8_t>& EncyptOrDesAssetBunlde(std::vector<std::uint8_t>& fileBytes);
};

}  // namespace Game::ABSystem
