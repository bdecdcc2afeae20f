/*
 * Checks that the templates named by enemy data and code are found in a content folder, first in
 * the shipped one and then in a made-up one with files taken away. Each test starts by loading the
 * shipped tables, as skin value breaches point at EnemyConfig rows. The made-up folder must pass
 * RunTemplates unchanged first, so that later breaches come from the test's own changes.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyData.h"
#include "combat/enemies/EnemyManager.h"
#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/check/Breaches.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

namespace {

class EnemyTemplateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    ASSERT_TRUE(check.LoadTables(SANDBAG_TABLES_DIR).empty());
  }
  // A content folder holding (empty) files for every template the shipped content has.
  void FakeContent() {
    // The list joins one template per name in EnemyResourcePath with the shared and the boss
    // templates. Files holding just "{}" are enough to pass RunTemplates.
    std::vector<std::string> assets;
    for (const std::string& name : EnemyData::EnemyResourcePath) assets.push_back(EnemyManager::EnemyTemplatePath(name));
    for (const auto* paths : {&EnemyManager::SharedTemplatePaths(), &EnemyManager::BossTemplatePaths()})
      assets.insert(assets.end(), paths->begin(), paths->end());
    for (const std::string& asset : assets) {
      std::filesystem::path file = FileOfAsset(folder.Path(), asset);
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << "{}";
    }
  }

  ContentCheck check;
  engine::TempFolder folder;
};

TEST_F(EnemyTemplateCheck, TheShippedContentProvidesEveryTemplate) {
  std::vector<Breach> breaches = check.RunTemplates(SANDBAG_CONTENT_DIR);
  EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

TEST_F(EnemyTemplateCheck, ASkinValueOrALoadedTemplateThatNoContentProvidesIsNamed) {
  FakeContent();
  ASSERT_TRUE(check.RunTemplates(folder.Path()).empty());
  // Index 3 is row 4, since breaches count rows from 1. The edit is to static table data that
  // outlives the test, so SetUp loads the tables before each one.
  GameJson::EnemyConfigJson[3].SkinValue = "Enemy9";
  std::filesystem::remove(FileOfAsset(folder.Path(), "Assets.Project.Prefabs.Effect.Explosion.prefab"));
  std::filesystem::remove(FileOfAsset(folder.Path(), EnemyManager::weakPath));
  std::vector<Breach> breaches = check.RunTemplates(folder.Path());
  // One changed skin value and two removed files make three breaches. Another count ends the test
  // here, before the indexing below could read past the end.
  ASSERT_EQ(breaches.size(), 3u) << Describe(breaches);
  EXPECT_EQ(breaches[0].table, "EnemyConfig");
  EXPECT_EQ(breaches[0].row, 4);
  EXPECT_EQ(breaches[0].field, "SkinValue");
  EXPECT_NE(breaches[0].message.find("Enemy9"), std::string::npos);
  EXPECT_EQ(breaches[1].field, "Assets.Project.Prefabs.Effect.Explosion.prefab");
  EXPECT_EQ(breaches[2].field, EnemyManager::weakPath);
}

}  // namespace
