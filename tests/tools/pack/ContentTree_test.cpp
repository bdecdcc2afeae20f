/*
 * Builds small content trees in temp folders and checks what ReadContentTree makes of them: asset
 * paths, kinds, dependencies, warnings and errors. Put writes a file, ReadContentTree lists the
 * assets and notes problems in the report, and MakeRecords takes that list on to the next step.
 * The report gathers the results of successive calls, so a test that needs a fresh state uses a
 * report of its own.
 */
#include "tools/pack/ContentTree.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "tools/pack/Packer.h"

namespace pack {
namespace {

class ContentTreeTest : public ::testing::Test {
 protected:
  // Creates the parent folders first, since an ofstream can't. Binary mode keeps line ends as
  // given, so the bytes read back can be compared.
  void Put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content_ / path).parent_path());
    std::ofstream(content_ / path, std::ios::binary) << text;
  }
  engine::TempFolder content_;
  PackReport report;
};

TEST_F(ContentTreeTest, EveryFileUnderAssetsIsAnAssetNamedByItsDottedPath) {
  Put("Assets/Project/GameJson/LevelConfig.json", "[]");
  Put("Assets/Project/Sound/battle_win.mp3", "ID3");
  Put("Assets/Project/Scenes/Levels/7.kestle", R"({"format": "sandbag-scene", "version": 1, "roots": []})");
  Put("Assets/Project/Animation/Supply.controller", R"({"format": "sandbag-animator", "version": 1})");
  Put("Assets/Project/Notes.md", "no kind");
  Put("Assets/.cache/x.json", "hidden");
  Put("README.md", "outside Assets");
  auto assets = ReadContentTree(content_.Path(), report);
  ASSERT_TRUE(report.ok());
  // Seven files give four assets: the hidden folder and the file outside Assets are passed over,
  // and Notes.md, which has no known kind, only earns a warning.
  ASSERT_EQ(assets.size(), 4u);
  EXPECT_EQ(assets[0].path, "Assets.Project.Animation.Supply.controller");
  EXPECT_EQ(assets[0].kind, "controller");
  // Drops the controller, which sorts first, so the indexes below start at the table.
  assets.erase(assets.begin());
  EXPECT_EQ(assets[0].path, "Assets.Project.GameJson.LevelConfig.json");
  EXPECT_EQ(assets[0].sourcePath, "Assets/Project/GameJson/LevelConfig.json");
  EXPECT_EQ(assets[0].kind, "text");
  EXPECT_EQ(std::string(assets[0].bytes.begin(), assets[0].bytes.end()), "[]");
  EXPECT_EQ(assets[1].path, "Assets.Project.Scenes.Levels.7.kestle");
  EXPECT_EQ(assets[1].kind, "scene");
  EXPECT_EQ(assets[2].kind, "clip");
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("Assets/Project/Notes.md"), std::string::npos);
}

// Crate names six values and gets two dependencies. The icon is matched despite its lower case and
// listed once though named twice, while the crate itself, the missing Gone.png and the plain label
// are left out.
TEST_F(ContentTreeTest, TemplatesDependOnTheOtherAssetsTheyName) {
  Put("Assets/Project/Sprites/Icon.png", "png");
  Put("Assets/Project/Prefabs/Lid.prefab", "{}");
  Put("Assets/Project/Prefabs/Crate.prefab", R"({"root": {"name": "Crate", "components": [{"fields": {
      "icon": "assets.project.sprites.icon.png", "again": "Assets.Project.Sprites.Icon.png",
      "lid": "Assets.Project.Prefabs.Lid.prefab", "self": "Assets.Project.Prefabs.Crate.prefab",
      "gone": "Assets.Project.Sprites.Gone.png", "label": "Icon"}}]}})");
  Put("Assets/Project/GameJson/Names.json", R"(["Assets.Project.Sprites.Icon.png"])");  // tables name nothing
  auto assets = ReadContentTree(content_.Path(), report);
  ASSERT_TRUE(report.ok());
  auto crate =
      std::find_if(assets.begin(), assets.end(), [](const auto& a) { return a.path.ends_with("Crate.prefab"); });
  // Must hold before crate is dereferenced below.
  ASSERT_NE(crate, assets.end());
  EXPECT_EQ(crate->dependencies,
            (std::vector<std::string>{"Assets.Project.Sprites.Icon.png", "Assets.Project.Prefabs.Lid.prefab"}));
  for (const auto& asset : assets) {
    // Compares addresses, so only the crate's own entry is skipped.
    if (&asset != &*crate) {
      EXPECT_TRUE(asset.dependencies.empty()) << asset.path;
    }
  }
}

// Broken JSON is reported as an error and doesn't throw. The missing folder gets a separate
// report, because the first already holds an error and would prove nothing.
TEST_F(ContentTreeTest, BrokenTemplateOrMissingFolderIsAnError) {
  Put("Assets/Project/Prefabs/Broken.prefab", "{\"root\": ");
  ReadContentTree(content_.Path(), report);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("Broken.prefab is not valid JSON"), std::string::npos);
  PackReport empty;
  ReadContentTree(content_ / "nowhere", empty);
  EXPECT_FALSE(empty.ok());
}

TEST_F(ContentTreeTest, SeveralTreesAreOneContentSetAndASharedPathIsRefused) {
  Put("Assets/Project/Prefabs/Crate.prefab", R"({"hit": "Assets.Project.Sound.enemy_headshut.wav"})");
  // A second tree provides the sound that the first tree's prefab names, so the dependency is
  // found only if both are read as one set.
  engine::TempFolder made;
  std::filesystem::create_directories(made.Path() / "Assets/Project/Sound");
  std::ofstream(made.Path() / "Assets/Project/Sound/enemy_headshut.wav", std::ios::binary) << "RIFF";
  auto assets = ReadContentTree({content_.Path(), made.Path()}, report);
  ASSERT_TRUE(report.ok());
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(assets[0].path, "Assets.Project.Prefabs.Crate.prefab");
  EXPECT_EQ(assets[0].dependencies, std::vector<std::string>{"Assets.Project.Sound.enemy_headshut.wav"});

  // The same path now exists in both trees. The refusal is looked for only after MakeRecords has
  // run on the list as well.
  Put("Assets/Project/Sound/enemy_headshut.wav", "RIFF");
  assets = ReadContentTree({content_.Path(), made.Path()}, report);
  MakeRecords(assets, report);
  EXPECT_FALSE(report.ok());
}

}  // namespace
}  // namespace pack
