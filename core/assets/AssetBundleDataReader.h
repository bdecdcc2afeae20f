#pragma once
// The table of the dependency file "dep.all": every bundle of the package by
// its full name (the bundle file name) and by its short name (the lower-cased
// asset path). This class reads the text form and is the base of the reader
// of the packed form. A later record with the same full name replaces the
// earlier one; the first record with a given short name keeps it.
//
// The file comes from outside: a fault in it is logged and reading stops,
// keeping the records read before it; a name that could not be a bundle file
// name is logged and skipped, so no entry can reach outside the package.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetBundleData.h"

namespace Game::ABSystem {

class AssetBundleDataReader {
 public:
  virtual ~AssetBundleDataReader() = default;

  // The text form: "ABDT" and the header line's end (six characters, taken
  // unchecked after the first four), then per record the lines debugName,
  // fullName, shortName, hash, compositeType, depCount, the dependencies and
  // one ignored line; an empty debugName line or the end of the file ends it.
  virtual void Read(std::span<const std::uint8_t> fs);

  // None for an unknown (or empty) name.
  std::shared_ptr<const AssetBundleData> GetAssetBundleInfo(std::string_view fullName) const;
  // Empty when the short name is unknown.
  std::string GetFullName(std::string_view shortName) const;
  std::shared_ptr<const AssetBundleData> GetAssetBundleInfoByShortName(std::string_view shortName) const;

  // 40 hexadecimal digits followed by ".strundle".
  static bool IsBundleFileName(std::string_view name);

  // The keys view the names of the records they lead to.
  std::map<std::string_view, std::shared_ptr<const AssetBundleData>, std::less<>> infoMap;
  std::map<std::string_view, std::string_view, std::less<>> shortName2FullName;

 protected:
  // Enters a record whose names are bundle file names; drops dependencies that are not.
  void Enter(AssetBundleData record);

 private:
  // Every record entered, replaced ones too, so the views of the maps stay valid.
  std::vector<std::shared_ptr<const AssetBundleData>> records_;
};

}  // namespace Game::ABSystem
