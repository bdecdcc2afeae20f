/*
 * Packs assets into bundle files and a dependency file, then reads the output back to check it.
 * The fixture cases pack two small assets into a temporary folder and look at the bytes, the
 * records and the reported errors. The last case starts an engine, initialises the asset manager
 * and loads every record of a real package through it, which needs SANDBAG_PACKAGE to be set.
 */
#include "tools/pack/Packer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/assets/AssetBundleDataBinaryReader.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/RunTimeEncrypt.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/io/AssetKinds.h"
#include "engine/io/BundleFile.h"
#include "engine/io/PackageFolder.h"
#include "engine/io/Sha1.h"
#include "support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace pack {
namespace {

using Game::ABSystem::AssetBundleDataBinaryReader;
using Game::ABSystem::AssetBundleExportType;
using Game::ABSystem::RunTimeEncrypt;

// Binary mode keeps the stream from translating line ends, which would change hashes and scrambled
// bytes. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every asset gets the same two-byte payload, an empty JSON object, because the fixture cases look
// at names, kinds and dependencies rather than at content.
ContentAsset Asset(std::string path, std::string sourcePath, std::string kind, std::vector<std::string> deps = {}) {
  return {path, std::move(sourcePath), std::move(kind), {'{', '}'}, std::move(deps)};
}

class PackerTest : public ::testing::Test {
 protected:
  // The first asset depends on the second. That one link decides the dependency list and the
  // export types expected below, so changing it changes those expectations too.
  std::vector<ContentAsset> assets = {
      Asset("Assets.Project.Prefabs.A.prefab", "Assets/Project/Prefabs/A.prefab", "template",
            {"Assets.Project.GameJson.B.json"}),
      Asset("Assets.Project.GameJson.B.json", "Assets/Project/GameJson/B.json", "text"),
  };
  engine::TempFolder out;
  PackReport report;
};

TEST_F(PackerTest, WritesOneScrambledBundlePerAssetAndTheDependencyFile) {
  std::filesystem::create_directories(out / "AssetBundles");
  // A bundle left over from an earlier run; packing has to clear it out rather than add to the
  // folder.
  std::ofstream(out / "AssetBundles/stale.strundle") << "gone";
  WritePackage(assets, out.Path(), {}, report);
  ASSERT_TRUE(report.ok());
  EXPECT_FALSE(std::filesystem::exists(out / "AssetBundles/stale.strundle"));
  // Bundle names ignore letter case. This is why two paths that differ only in case collide in the
  // error test further down.
  EXPECT_EQ(BundleFileName("Assets.Project.Prefabs.A.prefab"), BundleFileName("assets.project.prefabs.a.prefab"));

  std::vector<std::uint8_t> bundle = ReadFile(out / "AssetBundles" / BundleFileName(assets[0].path));
  EXPECT_NE(std::string(bundle.begin(), bundle.begin() + 4), "SBND");
  // Works in place: from here on the vector holds the plain bytes, which the parse below and the
  // hash comparison at the end both rely on.
  RunTimeEncrypt::EncyptOrDesAssetBunlde(bundle);
  std::string error;
  auto file = engine::BundleFile::Parse(bundle, error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->entries().size(), 1u);
  EXPECT_EQ(file->entries()[0].name, "Assets.Project.Prefabs.A.prefab");
  EXPECT_EQ(file->entries()[0].kind, "template");
  EXPECT_EQ(file->entries()[0].path, "Assets/Project/Prefabs/A.prefab");

  AssetBundleDataBinaryReader reader;
  reader.Read(ReadFile(out / "AssetBundles/dep.all"));
  // Records are looked up by the lower-case path, while debugName keeps the original spelling.
  auto a = reader.GetAssetBundleInfoByShortName("assets.project.prefabs.a.prefab");
  auto b = reader.GetAssetBundleInfoByShortName("assets.project.gamejson.b.json");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->fullName, BundleFileName(assets[0].path));
  EXPECT_EQ(a->debugName, assets[0].path);
  EXPECT_EQ(a->dependencies, std::vector<std::string>{b->fullName});
  // Nothing depends on the prefab, so it is a Root; the JSON is needed by the prefab, so it is an
  // Asset.
  EXPECT_EQ(a->compositeType, AssetBundleExportType::Root);
  EXPECT_EQ(b->compositeType, AssetBundleExportType::Asset);
  // The recorded hash covers the unscrambled bundle, so hashing the bytes as they lie on disk
  // would not match here.
  EXPECT_EQ(a->hash, engine::Sha1::Hex(engine::Sha1::Of(bundle)));
}

TEST_F(PackerTest, OptionsWriteTheTextFormAndPlainBundles) {
  WritePackage(assets, out.Path(), {.textDependencyFile = true, .scramble = false}, report);
  ASSERT_TRUE(report.ok());
  std::vector<std::uint8_t> dependencies = ReadFile(out / "AssetBundles/dep.all");
  EXPECT_EQ(std::string(dependencies.begin(), dependencies.begin() + 6), "ABDT\r\n");
  // Without scrambling the bundle's mark is readable straight from the file, with no decoding step
  // first.
  std::vector<std::uint8_t> bundle = ReadFile(out / "AssetBundles" / BundleFileName(assets[1].path));
  EXPECT_EQ(std::string(bundle.begin(), bundle.begin() + 4), "SBND");
}

TEST_F(PackerTest, AssetsNamingOneBundleOrMissingDependenciesAreErrors) {
  // Spelled differently from the second fixture asset only in letter case, so both map to one
  // bundle file name.
  assets.push_back(Asset("ASSETS.Project.GameJson.b.json", "ASSETS/Project/GameJson/b.json", "text"));
  assets.push_back(
      Asset("Assets.Project.C.prefab", "Assets/Project/C.prefab", "template", {"Assets.Project.Gone.png"}));
  WritePackage(assets, out.Path(), {}, report);
  // Both problems come out of a single run, the name collision ahead of the missing dependency;
  // the two checks below depend on that order.
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_NE(report.errors[0].find("name the same bundle"), std::string::npos);
  EXPECT_NE(report.errors[1].find("depends on Assets.Project.Gone.png, which is not in the content"),
            std::string::npos);
  // When there are errors not even the output folder is created, so a failed run leaves no partial
  // package.
  EXPECT_FALSE(std::filesystem::exists(out / "AssetBundles"));
}

// ---- the build's package, packed from content/

class StandIn : public engine::Asset {
 public:
  using Asset::Asset;
};

class SampleCrate : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Template> lid;
  std::shared_ptr<engine::Asset> icon;
  std::shared_ptr<engine::Asset> hitSound;
  // The strings are the names under which the prefab's data stores each reference; they must match
  // it for the three pointers to be filled.
  void Reflect(engine::Fields& f) override {
    f("lid", lid);
    f("icon", icon);
    f("hitSound", hitSound);
  }
};

TEST(PackedContent, EveryAssetLoadsThroughTheManagerWithItsDependencies) {
  engine::testing::EngineFixture e;
  ASSERT_NE(std::getenv("SANDBAG_PACKAGE"), nullptr) << "the tests run on the build's package";
  // Sprites and clips load through their own modules; stand-ins show their bundles arrive.
  for (const char* kind : {"sprite", "clip"}) {
    // An empty payload yields null, so the later check for a main object also shows that the
    // bundle's bytes arrived.
    engine::AssetKinds::Register(kind,
                                 [](std::span<const std::uint8_t> payload, const std::string& name,
                                    const engine::AssetResolver&) -> std::shared_ptr<engine::Asset> {
                                   return payload.empty() ? nullptr : std::make_shared<StandIn>(name);
                                 });
  }
  // Registered ahead of any loading, so that the sample prefab's component can be created by name.
  engine::ComponentRegistry::Register<SampleCrate>("SampleCrate");
  auto* manager = Game::ABSystem::AssetBundleManager::Instance();
  bool ready = false;
  manager->Init([&] { ready = true; });
  // One frame is enough for Init to report back; the dependency records are read only after that.
  e.Frame();
  ASSERT_TRUE(ready);
  ASSERT_NE(manager->depInfoReader(), nullptr);
  const auto& records = manager->depInfoReader()->infoMap;
  ASSERT_GE(records.size(), 7u);

  std::map<std::string, std::shared_ptr<Game::ABSystem::AssetBundleInfo>> loaded;
  for (const auto& [fullName, record] : records) {
    // The path is copied into the callback because the callback may run in a later frame, after
    // this iteration is over. The map is captured by reference and outlives the frames run below.
    manager->Load(record->debugName, [&loaded, path = record->debugName](auto info) { loaded[path] = info; });
  }
  e.Frames(20);
  for (const auto& [fullName, record] : records) {
    SCOPED_TRACE(record->debugName);
    // Indexing adds a null entry for a path whose callback never ran, so an unfinished load fails
    // on the next line under its own trace name.
    auto info = loaded[record->debugName];
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->deps->size(), record->dependencies.size());
    // Scene bundles are judged by whether their scene can be loaded, all others by having a main
    // object.
    if (record->debugName.ends_with(".kestle")) {
      EXPECT_TRUE(engine::SceneManager::CanLoad(info->GetScenePath()));
    } else {
      EXPECT_NE(info->mainObject(), nullptr);
    }
  }

  auto crate = loaded.at("Assets.Project.Prefabs.Sample.SampleCrate.prefab");
  // Instantiating the crate shows that references across bundles were resolved: a template, a
  // sprite and a clip each reach their field with the right name.
  engine::GameObject* copy = crate->Instantiate();
  ASSERT_NE(copy, nullptr);
  auto* sample = copy->GetComponent<SampleCrate>();
  ASSERT_NE(sample, nullptr);
  ASSERT_NE(sample->lid, nullptr);
  EXPECT_EQ(sample->lid->root()->name(), "SampleLid");
  ASSERT_NE(sample->icon, nullptr);
  EXPECT_EQ(sample->icon->name(), "Wheel-1");
  ASSERT_NE(sample->hitSound, nullptr);
  EXPECT_EQ(sample->hitSound->name(), "enemy_headshut");
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace pack
