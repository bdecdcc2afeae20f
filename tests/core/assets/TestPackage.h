#pragma once
// A small package in a temp folder, made the packer's way, with the package
// folder pointed at it for as long as it lives.
//
//   TestPackage package;
//   package.Text("Assets.Project.A.json", {"Assets.Project.B.json"}).Text("Assets.Project.B.json").Write();

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/AssetBundlePathResolver.h"
#include "core/assets/RunTimeEncrypt.h"
#include "engine/io/BundleFile.h"
#include "engine/io/PackageFolder.h"
#include "engine/io/PackageRequest.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/DependencyFileWriter.h"
#include "tools/pack/Packer.h"

namespace Game::ABSystem::testing {

class TestPackage {
 public:
  TestPackage() { engine::PackageFolder::SetOverride(folder_.Path()); }
  ~TestPackage() {
    engine::PackageFolder::SetOverride({});
    engine::PackageRequest::ClearTestHook();
  }

  // An asset of `kind`; its payload is its own path unless given.
  TestPackage& Asset(std::string path, std::string kind, std::vector<std::string> dependencies = {},
                     std::string payload = {}) {
    pack::ContentAsset asset;
    asset.sourcePath = path;
    std::replace(asset.sourcePath.begin(), asset.sourcePath.end(), '.', '/');
    if (auto dot = asset.sourcePath.rfind('/'); dot != std::string::npos) asset.sourcePath[dot] = '.';
    asset.kind = std::move(kind);
    std::string bytes = payload.empty() ? path : payload;
    asset.bytes.assign(bytes.begin(), bytes.end());
    asset.path = std::move(path);
    asset.dependencies = std::move(dependencies);
    assets_.push_back(std::move(asset));
    return *this;
  }
  TestPackage& Text(std::string path, std::vector<std::string> dependencies = {}) {
    return Asset(std::move(path), "text", std::move(dependencies));
  }

  // Packs the assets added so far, "dep.all" included.
  void Write(bool textDependencyFile = false) {
    pack::PackReport report;
    pack::WritePackage(assets_, folder_.Path(), {.textDependencyFile = textDependencyFile}, report);
    ASSERT_TRUE(report.ok()) << report.errors.front();
  }

  // A hand-made "dep.all", for tables the packer would never write.
  void WriteDependencyFile(const std::vector<AssetBundleData>& records, bool text = false) {
    WriteFile(AssetBundlePathResolver::DependFileName,
              text ? pack::WriteTextDependencyFile(records) : pack::WritePackedDependencyFile(records));
  }
  // A scrambled bundle holding one text asset, under any file name.
  void WriteBundle(const std::string& fileName, const std::string& assetPath) {
    std::vector<std::uint8_t> bytes = engine::BundleFile::Write(
        {{assetPath, "text", assetPath,
          std::span(reinterpret_cast<const std::uint8_t*>(assetPath.data()), assetPath.size())}});
    WriteFile(fileName, RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes));
  }
  void WriteFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(Folder());
    std::ofstream out(Folder() / fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path Folder() const { return folder_.Path() / AssetBundlePathResolver::BundleSaveDirName; }
  static std::string FileOf(const std::string& assetPath) { return pack::BundleFileName(assetPath); }
  static std::string AddressOf(const std::string& fileName) {
    return AssetBundlePathResolver().GetBundleSourceFile(fileName, true);
  }

 private:
  engine::TempFolder folder_;
  std::vector<pack::ContentAsset> assets_;
};

}  // namespace Game::ABSystem::testing
