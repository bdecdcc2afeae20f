/*
 * Checks how EconomyUtils shortens large amounts and which letter stands for a count of zeros.
 * Amounts up to 100,000 are rounded and grouped; larger ones lose groups of three digits and gain
 * a letter.
 */
#include "core/framework/EconomyUtils.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace {

struct AmountCase {
  double amount;
  const char* text;
};
// gtest finds this by argument type and prints the amount and text instead of raw bytes when a
// case fails.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.amount << " -> " << c.text; }

class BigNumberToString : public ::testing::TestWithParam<AmountCase> {};

TEST_P(BigNumberToString, GroupsUpTo100000AndDropsThousandsAbove) {
  EXPECT_EQ(EconomyUtils::BigNumberToString(GetParam().amount), GetParam().text);
}

// 2.5e12 loses three groups before it is no longer above 100,000, leaving 2,500 and the nine zeros
// of B. Negative amounts are never above the limit, so they stay grouped at full length.
INSTANTIATE_TEST_SUITE_P(Table, BigNumberToString,
                         ::testing::Values(AmountCase{100000, "100,000"}, AmountCase{100001, "100 K"},
                                           AmountCase{123456, "123 K"}, AmountCase{0, "0"}, AmountCase{999, "999"},
                                           AmountCase{1234.5, "1,235"}, AmountCase{99999.6, "100,000"},
                                           AmountCase{-0.4, "0"}, AmountCase{-1234567, "-1,234,567"},
                                           AmountCase{123456789012.0, "123 B"}, AmountCase{2.5e12, "2,500 B"},
                                           AmountCase{1e69, "1,000 c"},
                                           // past the last letter code the code is empty
                                           AmountCase{1e72, "1,000 "}));

TEST(BigNumberToStringEndless, ReturnsInsteadOfDividingForever) {
  // Infinity divided by 1000 is still infinity, so it needs an answer of its own.
  EXPECT_EQ(EconomyUtils::BigNumberToString(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(EconomyUtils::BigNumberToString(std::nan("")), "NaN");
}

TEST(ZerosToNumbericLetter, CaseMattersAndOtherCountsAreEmpty) {
  struct Case {
    int zeros;
    const char* letter;
  };
  // 12 and 42 zeros differ by case alone, t and T. 69 is one step past the last letter, which is
  // why 1e72 above ends in a space.
  for (Case c : {Case{3, "K"}, Case{6, "M"}, Case{9, "B"}, Case{12, "t"}, Case{15, "q"}, Case{18, "Q"}, Case{21, "s"},
                 Case{24, "S"}, Case{27, "o"}, Case{42, "T"}, Case{45, "Qt"}, Case{66, "c"}, Case{0, ""}, Case{4, ""},
                 Case{69, ""}}) {
    EXPECT_EQ(EconomyUtils::ZerosToNumbericLetter(c.zeros), c.letter) << c.zeros;
  }
}

}  // namespace
