/*
 * Loads the configuration tables through the asset bundle manager, from packages made on the spot
 * and from the shipped one. The order is fixed: write the package, start the manager, then call
 * GameJson's Init. Bundles arrive over several frames, so the tests must run frames before
 * checking results. The first callback fires once when all tables are in; if some fail, the
 * optional last one gets their names instead.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "core/data/GameJson.h"
#include "tests/core/TablesFixture.h"
#include "tests/core/assets/ManagerFixture.h"

namespace {

using Game::ABSystem::testing::ManagerFixture;
using Game::ABSystem::testing::TestPackage;

// A package of the 18 tables, each with one row; `chained` makes every
// table depend on the next, so the bundles complete last table first.
class TableBundles : public ManagerFixture {
 protected:
  // A table named in `texts` gets that text; the others get "[{}]", which parses to one row of
  // default values.
  void Write(bool chained, const std::map<std::string, std::string>& texts = {}) {
    for (std::size_t i = 0; i < GameJson::kTableCount; ++i) {
      std::string name(GameJson::jsonNames[i]);
      std::vector<std::string> deps;
      // The last table has no successor, so the chain ends there and the index stays in range.
      if (chained && i + 1 < GameJson::kTableCount) deps.push_back(GameJson::BundlePath(GameJson::jsonNames[i + 1]));
      package.Asset(GameJson::BundlePath(name), "text", deps, texts.contains(name) ? texts.at(name) : "[{}]");
    }
    package.Write();
  }

  TablesFixture tables;
  engine::GameObject* user = engine::GameObject::Create("Loading");
  int calls = 0;
  std::vector<std::string> missing;
};

TEST_F(TableBundles, EighteenTablesInReverseOrderEndInOneCallback) {
  Write(true);
  Start();
  GameJson::Instance().Init(
      [&] {
        ++calls;
        // Checked inside the callback, since the count must already be complete when it fires.
        EXPECT_EQ(GameJson::Instance().curConfigNums(), 18);
      },
      user);
  std::map<std::string, int> arrival;  // table -> frame it came in
  for (int frame = 0; frame < 60 && calls == 0; ++frame) {
    e.Frame();
    // A table has arrived once it leaves the missing list; emplace then keeps the first frame it
    // was seen.
    std::vector<std::string> missing = GameJson::Instance().MissingTables();
    for (std::string_view name : GameJson::jsonNames)
      if (std::find(missing.begin(), missing.end(), name) == missing.end()) arrival.emplace(name, frame);
  }
  ASSERT_EQ(calls, 1);
  // The comparison is strict, so no two neighbours may share a frame. "Language", at index 0,
  // depends on the whole chain and comes last.
  for (std::size_t i = 0; i + 1 < GameJson::kTableCount; ++i)
    EXPECT_GT(arrival[std::string(GameJson::jsonNames[i])], arrival[std::string(GameJson::jsonNames[i + 1])])
        << GameJson::jsonNames[i] << " came in before the table after it";
  // Extra frames give a second, unwanted callback the chance to show up.
  e.Frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GameJson::LanguageJson.size(), 1u);
  EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TableBundles, AMissingTableIsLoggedByNameOnceEveryRequestIsAnswered) {
  Write(false);
  Start();
  // Set before Init, because the hook consults this set when a bundle is fetched.
  failing.insert(TestPackage::FileOf(GameJson::BundlePath("ShopConfig")));
  GameJson::Instance().Init([&] { ++calls; }, user, [&](const std::vector<std::string>& names) { missing = names; });
  e.Frames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(missing, std::vector<std::string>{"ShopConfig"});
  EXPECT_TRUE(tables.log.Contains("these tables are missing: ShopConfig", engine::LogLevel::Error));
  // 18 tables less the refused one.
  EXPECT_EQ(GameJson::Instance().curConfigNums(), 17);
}

TEST_F(TableBundles, AnUnknownNameOrABrokenTextDoesNotCount) {
  Write(false, {{"LvReward", "[{\"ID\": "}});
  // The LevelConfig bundle holds a text asset named "Levels", which is no table.
  package.WriteBundle(TestPackage::FileOf(GameJson::BundlePath("LevelConfig")), "Assets.Project.GameJson.Levels.json");
  Start();
  GameJson::Instance().Init([&] { ++calls; }, user, [&](const std::vector<std::string>& names) { missing = names; });
  e.Frames(30);
  EXPECT_EQ(calls, 0);
  // One bundle delivers a text under an unknown name, the other a text that breaks off; both leave
  // their own table missing.
  EXPECT_EQ(missing, (std::vector<std::string>{"LevelConfig", "LvReward"}));
  EXPECT_TRUE(tables.log.Contains("Levels' is not a configuration table", engine::LogLevel::Error));
  EXPECT_TRUE(tables.log.Contains("table LvReward does not parse: ", engine::LogLevel::Error));
}

TEST_F(TableBundles, TheTablesStayHeldByTheirUser) {
  Write(false);
  Start();
  GameJson::Instance().Init([&] { ++calls; }, user);
  e.Frames(10);
  ASSERT_EQ(calls, 1);
  // Taken right after loading as the baseline; while the user object lives, the count must not
  // drop.
  auto held = manager->loadedAssetBundle().size();
  EXPECT_GE(held, GameJson::kTableCount);
  e.Run(12);  // well past the unused-bundle check
  EXPECT_EQ(manager->loadedAssetBundle().size(), held);
}

// The package the build packed from content/ ($SANDBAG_PACKAGE).
TEST(ShippedPackage, LoadsEveryTable) {
  // No TestPackage is made here, so the package folder is not redirected to a temp folder.
  engine::testing::EngineFixture e;
  TablesFixture tables;
  auto* manager = Game::ABSystem::AssetBundleManager::Instance();
  bool ready = false;
  manager->Init([&] { ready = true; });
  e.Frame();
  ASSERT_TRUE(ready);
  int calls = 0;
  GameJson::Instance().Init([&] { ++calls; }, engine::GameObject::Create("Loading"));
  for (int frame = 0; frame < 60 && calls == 0; ++frame) e.Frame();
  ASSERT_EQ(calls, 1) << "missing tables: " << GameJson::Instance().MissingTables().size();
  EXPECT_EQ(GameJson::LevelConfigJson.size(), 60u);
  EXPECT_EQ(GameJson::LanguageJson.at(0).En, "Level {0}");
  EXPECT_EQ(tables.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
