/*
 * Makes one record and one bundle file per asset, then the dependency file that lists them. The
 * records come first, and an error in the report by then ends the work before the old bundle
 * folder is touched. Records and assets are matched by position, so both lists must keep the same
 * order. The dependency file is written last, after the bundles it lists.
 */
#include "tools/pack/Packer.h"

#include <fstream>
#include <map>

#include "core/assets/AssetBundlePathResolver.h"
#include "core/assets/HashUtil.h"
#include "core/assets/RunTimeEncrypt.h"
#include "engine/io/AsciiCase.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Sha1.h"
#include "tools/pack/DependencyFileWriter.h"

namespace pack {
namespace {

using Game::ABSystem::AssetBundleData;
using Game::ABSystem::AssetBundleExportType;
using Game::ABSystem::AssetBundlePathResolver;

// Called once for the hash and again for the file, so the same asset must give the same bytes both
// times.
std::vector<std::uint8_t> MakeBundle(const ContentAsset& asset) {
  return engine::BundleFile::Write({{asset.path, asset.kind, asset.sourcePath, asset.bytes}});
}

// A scene that names a material and is named by nothing is a Root; that material is an Asset, or a
// RootAsset if it names something itself. With no link either way the result is Standalone.
AssetBundleExportType ExportType(bool hasDependencies, bool isDependency) {
  if (hasDependencies) return isDependency ? AssetBundleExportType::RootAsset : AssetBundleExportType::Root;
  return isDependency ? AssetBundleExportType::Asset : AssetBundleExportType::Standalone;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, PackReport& report) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed too, so this one check covers both
  // opening and writing.
  if (!out) report.errors.push_back("cannot write " + file.string());
  return static_cast<bool>(out);
}

}  // namespace

// Lowering the path first gives every spelling of a path the same file name, so references and
// bundles meet.
std::string BundleFileName(const std::string& assetPath) {
  return Game::ABSystem::HashUtil::Get(engine::ToLowerAscii(assetPath)) + ".strundle";
}

std::vector<AssetBundleData> MakeRecords(const std::vector<ContentAsset>& assets, PackReport& report) {
  std::map<std::string, const ContentAsset*> byLowerPath;
  std::map<std::string, int> dependants;
  for (const ContentAsset& asset : assets) {
    auto [it, added] = byLowerPath.emplace(engine::ToLowerAscii(asset.path), &asset);
    if (!added) report.errors.push_back(asset.sourcePath + " and " + it->second->sourcePath + " name the same bundle");
    // Counted in a pass of its own, since an asset may be named by one that comes later in the
    // list and the export type needs to know that.
    for (const std::string& dependency : asset.dependencies) ++dependants[engine::ToLowerAscii(dependency)];
  }
  std::vector<AssetBundleData> records;
  for (const ContentAsset& asset : assets) {
    AssetBundleData record;
    record.debugName = asset.path;
    record.fullName = BundleFileName(asset.path);
    record.shortName = engine::ToLowerAscii(asset.path);
    record.hash = engine::Sha1::Hex(engine::Sha1::Of(MakeBundle(asset)));
    // The short name is the lower-cased path, the same form the dependants are keyed by.
    record.compositeType = ExportType(!asset.dependencies.empty(), dependants.contains(record.shortName));
    for (const std::string& dependency : asset.dependencies) {
      if (byLowerPath.contains(engine::ToLowerAscii(dependency))) {
        record.dependencies.push_back(BundleFileName(dependency));
      } else {
        report.errors.push_back(asset.sourcePath + " depends on " + dependency + ", which is not in the content");
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

void WritePackage(const std::vector<ContentAsset>& assets, const std::filesystem::path& package,
                  const PackOptions& options, PackReport& report) {
  std::vector<AssetBundleData> records = MakeRecords(assets, report);
  if (!report.ok()) return;
  std::filesystem::path folder = package / AssetBundlePathResolver::BundleSaveDirName;
  std::error_code error;
  // Clears the folder so that bundles of assets no longer in the content do not stay behind.
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  if (error) {
    report.errors.push_back("cannot make " + folder.string() + ": " + error.message());
    return;
  }
  for (std::size_t i = 0; i < assets.size(); ++i) {
    std::vector<std::uint8_t> bundle = MakeBundle(assets[i]);
    // The record's hash was taken from the bundle before this step, so it describes the
    // unscrambled bytes.
    if (options.scramble) Game::ABSystem::RunTimeEncrypt::EncyptOrDesAssetBunlde(bundle);
    if (!WriteFile(folder / records[i].fullName, bundle, report)) return;
  }
  WriteFile(folder / AssetBundlePathResolver::DependFileName,
            options.textDependencyFile ? WriteTextDependencyFile(records) : WritePackedDependencyFile(records), report);
}

}  // namespace pack
