/*
 * Loads the shipped tables, spoils one of them in memory and expects the check to report the
 * table, row and field. The tables are static data in GameJson, shared by all the tests here, so a
 * change made by one test lasts until the tables are loaded again, which the fixture does before
 * each test. Two tests stand apart from that fixture: one feeds LoadTables a folder with a missing
 * and a broken file, the other fixes the text form of a breach.
 */
#include "tools/check/ContentCheck.h"

#include <fstream>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/check/Breaches.h"

namespace {

// The shipped tables, loaded as the build checks them.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps log lines out of the test output, where the breaches are what matters.
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    std::vector<Breach> breaches = check.LoadTables(SANDBAG_TABLES_DIR);
    // Stops the test at once if loading fails, since the cases index straight into the tables.
    ASSERT_TRUE(breaches.empty()) << Describe(breaches);
  }
  ContentCheck check;
};

TEST_F(ShippedTables, PassTheCheck) {
  std::vector<Breach> breaches = check.Run();
  EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// Sizes compared with EXPECT_EQ are fixed, while those with EXPECT_GE are lower bounds, so guns,
// upgrade levels and texts can be added without touching this test.
TEST_F(ShippedTables, HoldTheContentTheGameIsBuiltFor) {
  EXPECT_EQ(GameJson::LevelConfigJson.size(), 60u);
  int bosses = 0;
  // The comparison adds 0 or 1, so this counts boss levels whatever non-zero value IsBoss holds.
  for (const auto& level : GameJson::LevelConfigJson) bosses += level.IsBoss != 0;
  EXPECT_EQ(bosses, 6);
  EXPECT_GE(GameJson::GunConfigJson.size(), 14u);
  EXPECT_GE(GameJson::PlayerLevelConfigJson.size(), 30u);
  EXPECT_EQ(GameJson::MissionConfigJson.size(), 6u);
  EXPECT_EQ(GameJson::SignInConfigJson.size(), 8u);
  EXPECT_GE(GameJson::LanguageJson.size(), 142u);
}

// One change to the loaded tables, and the breach it must cause. Rows count from 1. Row 0 means
// the table as a whole, and an empty field means that no column is to blame.
struct BreachCase {
  const char* name;
  // Takes no argument because it edits the GameJson tables directly.
  std::function<void()> spoil;
  const char* table;
  int row;
  const char* field;
};
// Puts the case's name in GoogleTest's output. The suite below passes no name generator, so the
// tests themselves are only numbered.
void PrintTo(const BreachCase& c, std::ostream* os) { *os << c.name; }

class SpoiledTables : public ShippedTables, public ::testing::WithParamInterface<BreachCase> {};

TEST_P(SpoiledTables, AreReportedWithTableRowAndField) {
  // SetUp has loaded the tables by now, so the spoiling can't be overwritten before Run reads
  // them.
  GetParam().spoil();
  std::vector<Breach> breaches = check.Run();
  // A change may cause further breaches, so the expected one is searched for and the total isn't
  // compared. Table, row and field must agree in one breach.
  bool found = false;
  for (const Breach& b : breaches)
    found |= b.table == GetParam().table && b.row == GetParam().row && b.field == GetParam().field;
  EXPECT_TRUE(found) << "expected " << GetParam().table << " row " << GetParam().row << ", " << GetParam().field
                     << "; got:" << Describe(breaches);
}

// These three return references, so that the edits in the cases reach the real tables. Without the
// & the return type would be a copy.
auto& Levels() { return GameJson::LevelConfigJson; }
auto& Plans() { return GameJson::LevelEnemyConfigJson; }
auto& Guns() { return GameJson::GunConfigJson; }

// An index in a change is one less than the row expected: Levels()[4] is row 5. Swapping plans 2
// and 3 misplaces two rows, and the case asks for the first, row 3. Where a row is taken away
// there is none left to name, so row 0 is expected. UpgradeLevelWithoutHitPoints sets the level's
// HealthValue to the negated value of the first player, so that the two add up to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SpoiledTables,
    ::testing::Values(
        BreachCase{"FewerThanTenLevels", [] { Levels().resize(9); }, "LevelConfig", 0, ""},
        BreachCase{"FewerEnemyPlansThanLevels", [] { Plans().pop_back(); }, "LevelEnemyConfig", 0, ""},
        BreachCase{"EnemyPlansOutOfOrder", [] { std::swap(Plans()[2], Plans()[3]); }, "LevelEnemyConfig", 3, "LevelID"},
        BreachCase{"LevelOfAnUnknownScene", [] { Levels()[4].SceneId = 99; }, "LevelConfig", 5, "SceneId"},
        BreachCase{"ChapterBeyondTheSixMaps", [] { Levels()[6].ChapterId = 7; }, "LevelConfig", 7, "ChapterId"},
        BreachCase{"GunIdOffItsPosition", [] { Guns()[3].GunID = 5; }, "GunConfig", 4, "GunID"},
        BreachCase{"RepeatedGunId", [] { Guns()[4].GunID = 4; }, "GunConfig", 5, "GunID"},
        BreachCase{"NoDefaultSniper",
                   [] {
                     // Changes all guns of ShootType 2, as a single one left with another Unlock
                     // value could still serve as the default. The lack belongs to no one gun,
                     // hence row 0.
                     for (auto& gun : Guns())
                       if (gun.ShootType == 2) gun.Unlock = 1;
                   },
                   "GunConfig", 0, "Unlock"},
        BreachCase{"EconomyGunMissing", [] { Guns().resize(12); }, "GunConfig", 0, "GunID"},
        BreachCase{"UnknownShotClip", [] { Guns()[0].GunAudio = "gun_tommy_ak74"; }, "GunConfig", 1, "GunAudio"},
        BreachCase{"CapsWithoutTheEnd", [] { Plans()[10].EnemyTypeMax = {"2|3"}; }, "LevelEnemyConfig", 11,
                   "EnemyTypeMax"},
        BreachCase{"CapOfAnotherForm",
                   [] {
                     // The list still ends in "-1", so only the dash in place of the bar is wrong.
                     // The case before it has the right form but lacks the end.
                     Plans()[10].EnemyTypeMax = {"2-3", "-1"};
                   },
                   "LevelEnemyConfig", 11, "EnemyTypeMax"},
        BreachCase{"KillRateOfThreeValues",
                   [] {
                     // Three values are refused here and a single one in the next case, so the
                     // length is tested from both sides.
                     GameJson::EnemyConfigJson[1].FirstKillToDeadRate = {3, 5, 7};
                   },
                   "EnemyConfig", 2, "FirstKillToDeadRate"},
        BreachCase{"KillRateOfOneValue", [] { GameJson::EnemyConfigJson[2].SecondKillToDeadRate = {4}; }, "EnemyConfig",
                   3, "SecondKillToDeadRate"},
        BreachCase{"PlannedTypeWithoutRows", [] { Plans()[20].WaveTypeFirst.push_back(9); }, "LevelEnemyConfig", 21,
                   "WaveTypeFirst"},
        BreachCase{"LevelWithoutEnemies", [] { Plans()[5].WaveTypeFirst.clear(); }, "LevelEnemyConfig", 6,
                   "WaveTypeFirst"},
        BreachCase{"LevelWithoutHitPoints", [] { Plans()[5].TotalHp = 0; }, "LevelEnemyConfig", 6, "TotalHp"},
        BreachCase{"BossOfASoldierRow", [] { Levels()[9].IsBoss = 1; }, "LevelConfig", 10, "IsBoss"},
        BreachCase{"DiamondShopGap", [] { GameJson::DiamondShopConfigJson[2].DiamondShopID = 4; }, "DiamondShopConfig",
                   3, "DiamondShopID"},
        BreachCase{"GoldRewardGap", [] { GameJson::GoldRewardConfigJson[0].GoldRewardID = 0; }, "GoldRewardConfig", 1,
                   "GoldRewardID"},
        BreachCase{"ShopItemMissing", [] { GameJson::ShopConfigJson.erase(GameJson::ShopConfigJson.begin() + 6); },
                   "ShopConfig", 0, "ShopID"},
        BreachCase{"RepeatedShopId", [] { GameJson::ShopConfigJson[3].ShopID = 3; }, "ShopConfig", 4, "ShopID"},
        BreachCase{"SevenMissions",
                   [] {
                     // The added row carries the next ID, 7, so the number of missions is what
                     // this case spoils, not their order.
                     GameJson::MissionConfigJson.push_back({7, 0, 1, 0, 1});
                   },
                   "MissionConfig", 0, ""},
        BreachCase{"MissionsOutOfOrder",
                   [] { std::swap(GameJson::MissionConfigJson[0], GameJson::MissionConfigJson[1]); }, "MissionConfig",
                   1, "MissionID"},
        BreachCase{"BoxRewardWithoutRange", [] { GameJson::OnlineBoxConfigJson[0].RewardTime = "1|5~5"; },
                   "OnlineBoxConfig", 1, "RewardTime"},
        BreachCase{"BoxRewardOfAnotherForm", [] { GameJson::OnlineBoxConfigJson[2].RewardAds = "3:10"; },
                   "OnlineBoxConfig", 3, "RewardAds"},
        BreachCase{"RepeatedSignInDay", [] { GameJson::SignInConfigJson[1].Id = 1; }, "SignInConfig", 2, "Id"},
        BreachCase{"RiflePromisedAsSignInGun", [] { GameJson::SignInConfigJson[7].RewardCount = 1; }, "SignInConfig", 8,
                   "RewardCount"},
        BreachCase{"RepeatedUpgradeLevel", [] { GameJson::PlayerLevelConfigJson[2].Level = 2; }, "PlayerLevelConfig", 3,
                   "Level"},
        BreachCase{"RepeatedSceneId", [] { GameJson::SceneConfigJson[1].SceneId = 1; }, "SceneConfig", 2, "SceneId"},
        BreachCase{"GunWithoutShopTerms", [] { GameJson::GunShopConfigJson.pop_back(); }, "GunShopConfig", 0, "GunID"},
        BreachCase{"TwoRewardGunsOnOneLevel",
                   [] {
                     // All rows of GetType 1 get the same GetTimes and so collide. The expected
                     // row 11 depends on the order of the rows in the shipped table.
                     for (auto& row : GameJson::GunShopConfigJson)
                       if (row.GetType == 1) row.GetTimes = 2;
                   },
                   "GunShopConfig", 11, "GetTimes"},
        BreachCase{"TooFewTexts", [] { GameJson::LanguageJson.resize(141); }, "Language", 0, ""},
        BreachCase{"GunWithoutItsPopOutTime", [] { Guns()[1].StandUpTimeMutil = 0; }, "GunConfig", 2,
                   "StandUpTimeMutil"},
        BreachCase{"UpgradeLevelWithoutHitPoints",
                   [] { GameJson::PlayerLevelConfigJson[0].HealthValue = -GameJson::PlayerConfigJson[0].HealthValue; },
                   "PlayerLevelConfig", 1, "HealthValue"}));

TEST(ContentCheckLoad, AMissingOrBrokenTableFileIsNamed) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::None);
  engine::TempFolder folder;
  // Each table gets an empty array first, which loads without a breach, so only the two files
  // spoiled below can be reported. The name is made a std::string because a string_view can't be
  // joined to a literal with +.
  for (std::string_view name : GameJson::jsonNames)
    std::ofstream(folder.Path() / (std::string(name) + ".json")) << "[]";
  std::filesystem::remove(folder.Path() / "ShopConfig.json");
  // Opening the file again truncates it, so the cut-off text replaces the "[]" and is no longer
  // valid JSON.
  std::ofstream(folder.Path() / "LvReward.json") << "[{\"ID\": ";
  ContentCheck check;
  std::vector<Breach> breaches = check.LoadTables(folder.Path());
  // One breach per spoiled file. They come in the order of the check, LvReward before ShopConfig,
  // although ShopConfig was spoiled first.
  ASSERT_EQ(breaches.size(), 2u) << Describe(breaches);
  EXPECT_EQ(breaches[0].table, "LvReward");
  EXPECT_EQ(breaches[1].table, "ShopConfig");
}

// Row 0 and an empty field are left out of the text together with their punctuation, so a breach
// of a whole table reads "Language: too short".
TEST(ContentCheckText, NamesTableRowAndField) {
  EXPECT_EQ((Breach{"LevelConfig", 12, "SceneId", "99 is not a SceneId"}).ToString(),
            "LevelConfig row 12, SceneId: 99 is not a SceneId");
  EXPECT_EQ((Breach{"Language", 0, "", "too short"}).ToString(), "Language: too short");
}

}  // namespace
