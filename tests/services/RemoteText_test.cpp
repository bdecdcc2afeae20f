/*
 * Checks the strict parsers behind the remote settings: a text either fits its form completely or
 * gives nullopt, and Fallback then logs it and supplies the default.
 */
#include "services/RemoteText.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Pairs = std::vector<RemoteText::Pair>;

TEST(RemoteText, WholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  // Spaces around a number and a leading sign are accepted. 2147483647 is the largest int; one
  // more gives nullopt and doesn't wrap round. "12abc" fails too, as no leading part is salvaged.
  for (Case c :
       {Case{"15", 15}, Case{" 15 ", 15}, Case{"-3", -3}, Case{"+4", 4}, Case{"0", 0}, Case{"2147483647", 2147483647},
        Case{"2147483648", std::nullopt}, Case{"", std::nullopt}, Case{"8.5", std::nullopt}, Case{"1e3", std::nullopt},
        Case{"abc", std::nullopt}, Case{"12abc", std::nullopt}, Case{"true", std::nullopt}, Case{"+", std::nullopt}}) {
    EXPECT_EQ(RemoteText::WholeNumber(c.text), c.number) << '"' << c.text << '"';
  }
}

TEST(RemoteText, PairsAndLists) {
  EXPECT_EQ(RemoteText::ParsePair("2:1"), (RemoteText::Pair{2, 1}));
  EXPECT_EQ(RemoteText::ParsePair(" 3 : 2 "), (RemoteText::Pair{3, 2}));
  for (const char* broken : {"2", "2:", ":1", "2:1:0", "a:b", ""}) {
    EXPECT_EQ(RemoteText::ParsePair(broken), std::nullopt) << broken;
  }
  EXPECT_EQ(RemoteText::ParsePairs("2:50,5:50,7:50"), (Pairs{{2, 50}, {5, 50}, {7, 50}}));
  // An empty list is a valid answer, distinct from nullopt. One bad item voids the whole list, and
  // a trailing comma counts as one because it leaves an empty item.
  EXPECT_EQ(RemoteText::ParsePairs(""), Pairs{});
  for (const char* broken : {"2:50,", "2:50,,5:50", "2:50;5:50", "2-50"}) {
    EXPECT_EQ(RemoteText::ParsePairs(broken), std::nullopt) << broken;
  }
  EXPECT_EQ(RemoteText::ParseNumbers("1,3"), (std::vector<int>{1, 3}));
  EXPECT_EQ(RemoteText::ParseNumbers(""), std::vector<int>{});
  EXPECT_EQ(RemoteText::ParseNumbers("1,x"), std::nullopt);
}

TEST(RemoteText, FallbackNamesTheKeyAndAnswersTheDefault) {
  // Needed here because Fallback writes to the engine's log.
  engine::testing::EngineFixture e;
  EXPECT_EQ(RemoteText::Fallback("ads_int_interval", "0:1", "P:K", "2:1"), "2:1");
  EXPECT_TRUE(e.log.Contains("\"ads_int_interval\" = \"0:1\"", engine::LogLevel::Warning));
}

}  // namespace
