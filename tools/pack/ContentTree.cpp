/*
 * Walks the Assets folder of each root, loads the files of known kinds into memory as assets,
 * sorts them by path and then links them. Linking waits until the last root has been read, so an
 * asset can name one from a later tree. Problems with single files go into the report and the work
 * continues with the next file, so one run can show several of them.
 */
#include "tools/pack/ContentTree.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/io/AsciiCase.h"
#include "tools/pack/ContentKinds.h"

namespace pack {
namespace {

using nlohmann::json;

bool ReadFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Expects a path relative to the root, so a dot folder above the root does not count, while a file
// inside a dot folder below it does.
bool IsHidden(const std::filesystem::path& relative) {
  return std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part.string().starts_with('.'); });
}

// Searches nested values depth first, but not the keys of objects. A string counts only if the
// whole of it equals an asset's dotted path in some letter case; it is recorded in the asset's own
// spelling, once, and never for the owner itself.
void CollectNames(const json& value, const std::map<std::string, std::string>& byLowerPath, const ContentAsset& owner,
                  std::vector<std::string>& found) {
  if (value.is_string()) {
    auto it = byLowerPath.find(engine::ToLowerAscii(value.get<std::string>()));
    if (it != byLowerPath.end() && it->second != owner.path &&
        std::find(found.begin(), found.end(), it->second) == found.end()) {
      found.push_back(it->second);
    }
  } else if (value.is_structured()) {
    for (const json& element : value) CollectNames(element, byLowerPath, owner, found);
  }
}

void ReadOneTree(const std::filesystem::path& root, std::vector<ContentAsset>& assets, PackReport& report) {
  std::error_code error;
  std::filesystem::path top = root / "Assets";
  if (!std::filesystem::is_directory(top, error)) {
    report.errors.push_back("no folder " + top.string());
    return;
  }
  // A failed increment sets the error and ends the loop, so the check after the loop reports a
  // walk that broke off early.
  for (auto it = std::filesystem::recursive_directory_iterator(top, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    // Taken relative to the root and not to its Assets folder, so that asset paths begin with
    // "Assets".
    std::filesystem::path relative = it->path().lexically_relative(root);
    if (IsHidden(relative)) continue;
    // The generic form has forward slashes on every platform, which the replacement by dots below
    // relies on.
    std::string sourcePath = relative.generic_string();
    const ContentKind* kind = KindOfFile(sourcePath);
    if (!kind) {
      report.warnings.push_back("skipped " + sourcePath + ": no asset kind for its extension");
      continue;
    }
    ContentAsset asset;
    asset.sourcePath = sourcePath;
    asset.path = sourcePath;
    std::replace(asset.path.begin(), asset.path.end(), '/', '.');
    asset.kind = std::string(kind->kind);
    if (!ReadFile(it->path(), asset.bytes)) {
      report.errors.push_back("cannot read " + it->path().string());
      continue;
    }
    assets.push_back(std::move(asset));
  }
  if (error) report.errors.push_back("cannot walk " + top.string() + ": " + error.message());
}

}  // namespace

std::vector<ContentAsset> ReadContentTree(const std::filesystem::path& root, PackReport& report) {
  return ReadContentTree(std::vector<std::filesystem::path>{root}, report);
}

std::vector<ContentAsset> ReadContentTree(const std::vector<std::filesystem::path>& roots, PackReport& report) {
  std::vector<ContentAsset> assets;
  for (const std::filesystem::path& root : roots) ReadOneTree(root, assets, report);
  // Directory iteration has no fixed order; sorting keeps the order of the bundles the same from
  // run to run.
  std::sort(assets.begin(), assets.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  FindDependencies(assets, report);
  return assets;
}

void FindDependencies(std::vector<ContentAsset>& assets, PackReport& report) {
  std::map<std::string, std::string> byLowerPath;
  for (const ContentAsset& asset : assets) byLowerPath.emplace(engine::ToLowerAscii(asset.path), asset.path);
  for (ContentAsset& asset : assets) {
    const ContentKind* kind = KindOfFile(asset.sourcePath);
    if (!kind || !kind->namesAssets) continue;
    // The last argument turns off exceptions, so broken JSON comes back as a discarded value and
    // is reported with its file name.
    json document = json::parse(asset.bytes.begin(), asset.bytes.end(), nullptr, false);
    if (document.is_discarded()) {
      report.errors.push_back(asset.sourcePath + " is not valid JSON");
      continue;
    }
    CollectNames(document, byLowerPath, asset, asset.dependencies);
  }
}

}  // namespace pack
