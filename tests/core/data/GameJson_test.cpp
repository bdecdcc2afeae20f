/*
 * Hands JSON text straight to GameJson::LoadCallBack, with no bundles or frames involved. The call
 * parses the text into the static table named by its key and returns whether that worked. The
 * tests then read the static table, or the log held by TablesFixture when the text is refused.
 */
#include "core/data/GameJson.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/core/TablesFixture.h"

namespace {

// One row of JSON with the values expected in a double member and an int member.
struct NumberCase {
  const char* text;
  double attackRate;
  int levelId;
};
// GoogleTest finds this by argument type and prints the JSON instead of the struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

class NumbersFillIntsAndDoubles : public ::testing::TestWithParam<NumberCase> {
 protected:
  TablesFixture tables;
};

TEST_P(NumbersFillIntsAndDoubles, Alike) {
  ASSERT_TRUE(GameJson::LoadCallBack("LevelConfig", GetParam().text));
  ASSERT_EQ(GameJson::LevelConfigJson.size(), 1u);
  EXPECT_DOUBLE_EQ(GameJson::LevelConfigJson[0].attackRate, GetParam().attackRate);
  EXPECT_EQ(GameJson::LevelConfigJson[0].LevelID, GetParam().levelId);
}

// Written as 3 or as 3.0, a number must fill both member types; 1.25 is tried on the double alone.
INSTANTIATE_TEST_SUITE_P(Table, NumbersFillIntsAndDoubles,
                         ::testing::Values(NumberCase{R"([{"attackRate": 3, "LevelID": 3}])", 3.0, 3},
                                           NumberCase{R"([{"attackRate": 3.0, "LevelID": 3.0}])", 3.0, 3},
                                           NumberCase{R"([{"attackRate": 1.25, "LevelID": 12}])", 1.25, 12}));

TEST(GameJsonParse, MembersMatchByExactName) {
  TablesFixture tables;
  ASSERT_TRUE(GameJson::LoadCallBack("GunShopConfig", R"([{"GunID": 4, "gunid": 9, "CostNum": 600, "Extra": true}])"));
  // "gunid" comes later in the row, yet GunID stays 4, and "Extra", which has no member, does no
  // harm.
  EXPECT_EQ(GameJson::GunShopConfigJson.at(0).GunID, 4);
  EXPECT_EQ(GameJson::GunShopConfigJson.at(0).CostNum, 600);
}

TEST(GameJsonParse, ArraysOfNumbersAndTexts) {
  TablesFixture tables;
  ASSERT_TRUE(GameJson::LoadCallBack(
      "LevelEnemyConfig", R"([{"EnemyType": [1, 2], "EnemyTypeMax": ["2|3", "-1"], "WaveTypeFirst": [1.0]}])"));
  const auto& plan = GameJson::LevelEnemyConfigJson.at(0);
  EXPECT_EQ(plan.EnemyType, (std::vector<int>{1, 2}));
  // Texts are kept whole: "2|3" is not split here.
  EXPECT_EQ(plan.EnemyTypeMax, (std::vector<std::string>{"2|3", "-1"}));
  EXPECT_EQ(plan.WaveTypeFirst, std::vector<int>{1});
}

// `logged` is a part of the expected error, not the full line.
struct BadTableCase {
  const char* key;
  const char* text;
  const char* logged;
};
void PrintTo(const BadTableCase& c, std::ostream* os) { *os << c.key << " " << c.text; }

class BadTables : public ::testing::TestWithParam<BadTableCase> {
 protected:
  TablesFixture tables;
};

TEST_P(BadTables, AreLoggedByNameAndLeaveTheTableAsItWas) {
  // Two rows go in first, so a size of 2 afterwards shows that the refused load neither emptied
  // nor replaced them.
  ASSERT_TRUE(GameJson::LoadCallBack("LevelConfig", R"([{"LevelID": 1}, {"LevelID": 2}])"));
  EXPECT_FALSE(GameJson::LoadCallBack(GetParam().key, GetParam().text));
  EXPECT_TRUE(tables.log.Contains(GetParam().logged, engine::LogLevel::Error));
  EXPECT_EQ(GameJson::LevelConfigJson.size(), 2u);
}

// Refused in turn: a text that breaks off, a word for an int, an object where the array belongs, a
// number beyond the range of double, a key with an extra letter and a key in the wrong case.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTables,
    ::testing::Values(BadTableCase{"LevelConfig", "[{\"LevelID\": ", "table LevelConfig does not parse: "},
                      BadTableCase{"LevelConfig", R"([{"LevelID": "one"}])", "table LevelConfig does not parse: "},
                      BadTableCase{"LevelConfig", R"({"LevelID": 1})", "expected an array"},
                      BadTableCase{"LevelConfig", R"([{"LevelID": 1e999}])", "table LevelConfig does not parse: "},
                      BadTableCase{"LevelConfigs", "[]", "'LevelConfigs' is not a configuration table"},
                      BadTableCase{"levelconfig", "[]", "'levelconfig' is not a configuration table"}));

TEST(GameJsonNames, EighteenTablesInLoadOrderWithTheirBundlePaths) {
  EXPECT_EQ(GameJson::jsonNames.size(), 18u);
  EXPECT_EQ(GameJson::jsonNames.front(), "Language");
  EXPECT_EQ(GameJson::jsonNames.back(), "GoldRewardConfig");
  EXPECT_EQ(GameJson::BundlePath("LvReward"), "Assets.Project.GameJson.LvReward.json");
  // An empty array is a valid table, so this checks just that each listed name is known to the
  // loader.
  for (std::string_view name : GameJson::jsonNames) EXPECT_TRUE(GameJson::LoadCallBack(name, "[]")) << name;
}

}  // namespace
