/*
 * Checks the mapping between JSON and records that list their members in a Reflect method. Reading
 * goes by exact name, leaves members without a JSON value at their defaults, and either fills the
 * whole output or leaves it untouched with an error naming the place. Writing uses the same member
 * list, so a record must survive the round trip.
 */
#include "engine/io/JsonUtility.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Row {
  int GunID = 0;
  double Attack = 0;
  float Speed = 0;
  bool Enabled = false;
  std::string GunName;
  std::vector<double> gunInitPos;
  std::vector<std::string> EnemyTypeMax;
  // One list serves both directions: it gives the names to look up when reading and the order of
  // members when writing.
  void Reflect(Fields& f) {
    f("GunID", GunID);
    f("Attack", Attack);
    f("Speed", Speed);
    f("Enabled", Enabled);
    f("GunName", GunName);
    f("gunInitPos", gunInitPos);
    f("EnemyTypeMax", EnemyTypeMax);
  }
};

TEST(JsonUtility, ReadsRowsByExactNameAndLenientNumbers) {
  std::vector<Row> rows;
  std::string error;
  // The first row also carries "gunid" and "Extra", which match no member exactly and must be
  // skipped without an error.
  ASSERT_TRUE(JsonUtility::FromJsonArray(
      R"([{"GunID": 3.0, "Attack": 3, "GunName": "M4", "gunInitPos": [0, 1.5, 2], "EnemyTypeMax": ["1|2", "-1"],
           "gunid": 99, "Extra": {"x": 1}},
          {"GunID": 4}, {"GunID": 2147483647, "Speed": -3.4e38}, {"GunID": -2147483648.9}])",
      rows, &error))
      << error;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].GunID, 3);
  EXPECT_DOUBLE_EQ(rows[0].Attack, 3.0);
  EXPECT_EQ(rows[0].GunName, "M4");
  EXPECT_EQ(rows[0].gunInitPos, (std::vector<double>{0, 1.5, 2}));
  EXPECT_EQ(rows[0].EnemyTypeMax, (std::vector<std::string>{"1|2", "-1"}));
  EXPECT_EQ(rows[1].GunID, 4);
  EXPECT_EQ(rows[1].GunName, "");
  // The ends of each kind's range still fit.
  EXPECT_EQ(rows[2].GunID, 2147483647);
  // Close to the largest magnitude a float can hold, about 3.4028e38.
  EXPECT_FLOAT_EQ(rows[2].Speed, -3.4e38f);
  // The text says -2147483648.9, below the int range; dropping the fraction first brings it to the
  // minimum, which fits.
  EXPECT_EQ(rows[3].GunID, -2147483647 - 1);
}

TEST(JsonUtility, FailsWholeOnBadInputAndKeepsTheOutput) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Messages carry the row index and member. 1e999 is too large even for a double and fails while
  // parsing, whereas 1e300 parses and fails at the float member.
  const Case cases[] = {
      {R"([{"GunID": "three"}])", "[0].GunID: expected a number"},
      {R"([{"GunName": 5}])", "[0].GunName: expected a string"},
      {R"([{"gunInitPos": 5}])", "[0].gunInitPos: expected a list"},
      {R"({"GunID": 1})", "expected an array of objects"},
      {R"([{"GunID": 1},)", "parse error"},
      {R"([7])", "[0]: expected an object"},
      {R"([{"GunID": 1e999}])", "number overflow"},
      {R"([{"GunID": 2147483648}])", "[0].GunID: number out of range"},
      {R"([{"GunID": -2.3e122}])", "[0].GunID: number out of range"},
      {R"([{"Speed": 1e300}])", "[0].Speed: number out of range"},
  };
  for (const Case& c : cases) {
    // The output starts with one recognisable row, so a partial write, an added row or a cleared
    // list would all show.
    std::vector<Row> rows(1);
    rows[0].GunID = 42;
    std::string error;
    EXPECT_FALSE(JsonUtility::FromJsonArray(c.text, rows, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].GunID, 42);
  }
}

TEST(JsonUtility, WritesRecordsThatReadBack) {
  Row row;
  row.GunID = 7;
  row.Attack = 12.5;
  row.Speed = 0.1f;
  row.Enabled = true;
  row.GunName = "AWP \"x\"";
  row.gunInitPos = {1, 2, 3};
  std::string text = JsonUtility::ToJson(row);
  // As a double, 0.1f is 0.10000000149011612; the comma right after 0.1 proves that those extra
  // digits are not written.
  EXPECT_NE(text.find("\"Speed\":0.1,"), std::string::npos) << text;
  EXPECT_LT(text.find("\"GunID\""), text.find("\"Attack\"")) << "members in the order the record lists them";
  Row back;
  ASSERT_TRUE(JsonUtility::FromJson(text, back));
  EXPECT_EQ(back.GunID, 7);
  EXPECT_EQ(back.GunName, row.GunName);
  EXPECT_FLOAT_EQ(back.Speed, 0.1f);
  EXPECT_TRUE(back.Enabled);
  std::vector<Row> list;
  ASSERT_TRUE(JsonUtility::FromJsonArray(JsonUtility::ToJsonArray(std::vector<Row>{row, row}), list));
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace engine
