#pragma once
// The reader of the packed form of "dep.all": "ABDB", an int32 count and that
// many names (the name table of full names), then records until the end of
// the file, each: debugName, name index, shortName, hash, compositeType,
// depCount and depCount name indexes. Integers are 32-bit little-endian;
// strings are a 7-bit length and UTF-8 bytes.

#include "core/assets/AssetBundleDataReader.h"

namespace Game::ABSystem {

class AssetBundleDataBinaryReader : public AssetBundleDataReader {
 public:
  void Read(std::span<const std::uint8_t> fs) override;
};

}  // namespace Game::ABSystem
