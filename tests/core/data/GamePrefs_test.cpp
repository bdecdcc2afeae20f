/*
 * Checks how typed values map onto the key store: defaults for absent keys, survival of a reopen,
 * bools as ints, and int lists spread over several keys. Several tests write through prefs and
 * read the raw store, or the reverse, to pin the stored form.
 */
#include "core/data/GamePrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/core/StoreFixture.h"

namespace {

class GamePrefsTest : public ::testing::Test {
 protected:
  StoreFixture fixture;
  GamePrefs prefs;
  engine::MemoryLogSink log;
};

TEST_F(GamePrefsTest, AbsentKeysReadTheirDefaults) {
  EXPECT_EQ(prefs.GetInt("a", 3), 3);
  EXPECT_TRUE(prefs.GetBool("b", true));
  // The opposite default on the same key shows that the read before stored nothing.
  EXPECT_FALSE(prefs.GetBool("b", false));
  EXPECT_FLOAT_EQ(prefs.GetFloat("c", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetString("d", "x"), "x");
}

TEST_F(GamePrefsTest, ValuesSurviveASaveAndReopen) {
  prefs.SetInt("a", -7);
  prefs.SetBool("b", true);
  prefs.SetFloat("c", 0.25f);
  prefs.SetString("d", "1:2,3:4");
  prefs.SetListInt("e", {4, 5, 6});
  fixture.Reopen();
  EXPECT_EQ(prefs.GetInt("a", 0), -7);
  EXPECT_TRUE(prefs.GetBool("b", false));
  EXPECT_FLOAT_EQ(prefs.GetFloat("c", 0), 0.25f);
  EXPECT_EQ(prefs.GetString("d", ""), "1:2,3:4");
  EXPECT_EQ(prefs.GetListInt("e", 0), (std::vector<int>{4, 5, 6}));
}

TEST_F(GamePrefsTest, BoolIsTheIntOneOrZeroAndAnyOtherNumberReadsFalse) {
  prefs.SetBool("on", true);
  prefs.SetBool("off", false);
  EXPECT_EQ(fixture.store().GetInt("on", -1), 1);
  EXPECT_EQ(fixture.store().GetInt("off", -1), 0);
  fixture.store().SetInt("two", 2);
  EXPECT_FALSE(prefs.GetBool("two", true));
}

TEST_F(GamePrefsTest, IntListIsOneKeyPerItemAndACount) {
  prefs.SetListInt("guns", {7, 8});
  EXPECT_EQ(fixture.store().GetInt("gunsCount", -1), 2);
  EXPECT_EQ(fixture.store().GetInt("guns0", -1), 7);
  EXPECT_EQ(fixture.store().GetInt("guns1", -1), 8);
  prefs.SetListInt("guns", {});
  // The stored count of 0 wins over the default 9, so an emptied list differs from an absent one.
  EXPECT_TRUE(prefs.GetListInt("guns", 9).empty());
}

TEST_F(GamePrefsTest, AbsentListTakesItsDefaultAlsoAsTheCount) {
  // The default 2 serves as the count and as each item, giving {2, 2}; a count of -1 gives no
  // items.
  EXPECT_EQ(prefs.GetListInt("none", 2), (std::vector<int>{2, 2}));
  EXPECT_TRUE(prefs.GetListInt("none", -1).empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(GamePrefsTest, StoredListWithMissingItemsReadsAsAbsent) {
  fixture.store().SetInt("brokenCount", 1'000'000'000);  // would otherwise read a billion items
  fixture.store().SetInt("brokenCount2", -4);
  // No item key exists, so the list falls back to the absent reading: default 1 means one item of
  // value 1.
  EXPECT_EQ(prefs.GetListInt("broken", 1), (std::vector<int>{1}));
  EXPECT_TRUE(log.Contains("broken", engine::LogLevel::Warning));
}

}  // namespace
