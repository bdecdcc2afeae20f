/*
 * Checks the conversions between numbers and text in NumberText. Fixed, Grouped, RoundTrip and
 * Shortest write numbers, and the parse functions read them back or answer nullopt for text they
 * do not accept whole. RoundTrip and ParseDouble belong together: what one writes, the other must
 * read as the same double.
 */
#include "core/framework/NumberText.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NumberText, FixedAndGroupedUseOneFormat) {
  EXPECT_EQ(NumberText::Fixed(1.25, 1), "1.2");  // 1.25 is exact: to nearest even
  EXPECT_EQ(NumberText::Fixed(1.0, 1), "1.0");
  // The value rounds to zero, and the minus sign goes with it.
  EXPECT_EQ(NumberText::Fixed(-0.0001, 2), "0.00");
  EXPECT_EQ(NumberText::Fixed(1e20, 0), "100000000000000000000");
  EXPECT_EQ(NumberText::Grouped(1234567.5), "1,234,568");
  EXPECT_EQ(NumberText::Grouped(-2.5), "-3");  // half away from zero
  // This is beyond any 64-bit integer, so the grouping cannot go through one.
  EXPECT_EQ(NumberText::Grouped(1e21), "1,000,000,000,000,000,000,000");
}

struct RoundTripCase {
  double value;
  const char* text;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.text; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ShortestTextReadsBackTheSameDouble) {
  std::string text = NumberText::RoundTrip(GetParam().value);
  EXPECT_EQ(text, GetParam().text);
  // The comparison is exact on purpose: one lost digit would already give another double.
  EXPECT_EQ(NumberText::ParseDouble(text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTrip,
                         ::testing::Values(RoundTripCase{100, "100"}, RoundTripCase{0, "0"},
                                           RoundTripCase{1234.5, "1234.5"},
                                           RoundTripCase{1700000123.25, "1700000123.25"}, RoundTripCase{0.1, "0.1"},
                                           RoundTripCase{-42.75, "-42.75"}, RoundTripCase{1e20, "1E+20"},
                                           RoundTripCase{2.5e-7, "2.5E-07"},
                                           RoundTripCase{1.0 / 3.0, "0.3333333333333333"}));

TEST(NumberText, ShortestWritesASingleNotTheDoubleNearestToIt) {
  // Widened to double, 0.1f is 0.10000000149011612, so the digits must be chosen for the float.
  EXPECT_EQ(NumberText::Shortest(0.1f), "0.1");
  EXPECT_EQ(NumberText::Shortest(0.5f), "0.5");
  EXPECT_EQ(NumberText::Shortest(8.0f), "8");
  EXPECT_EQ(NumberText::Shortest(-0.0f), "0");
  EXPECT_EQ(NumberText::Shortest(2.5e-7f), "2.5E-07");
}

TEST(NumberText, ParseDoubleAcceptsWhatEarlierWritersWroteAndNothingElse) {
  EXPECT_EQ(NumberText::ParseDouble(" 12.5 "), 12.5);
  EXPECT_EQ(NumberText::ParseDouble("+3"), 3);
  EXPECT_EQ(NumberText::ParseDouble("12,5"), 12.5);  // a decimal comma
  EXPECT_EQ(NumberText::ParseDouble("1E+15"), 1e15);
  // One comma reads as a decimal point, but a comma next to a point, or a second comma, is
  // refused, so "1,234.5" is never misread.
  for (const char* broken : {"", " ", "abc", "12.5x", "1,234.5", "1,2,3", "NaN", "Infinity", "inf", "0x10", "+-1"}) {
    EXPECT_EQ(NumberText::ParseDouble(broken), std::nullopt) << broken;
  }
}

TEST(NumberText, ParseIntTakesTheWholeTextOnly) {
  EXPECT_EQ(NumberText::ParseInt("-12"), -12);
  EXPECT_EQ(NumberText::ParseInt(" 7 "), 7);
  // 99999999999 does not fit an int and is refused, not clamped.
  for (const char* broken : {"", "1.5", "7a", "99999999999", "--1"}) {
    EXPECT_EQ(NumberText::ParseInt(broken), std::nullopt) << broken;
  }
  EXPECT_EQ(NumberText::ParseInt64("1773118800000"), 1'773'118'800'000);  // a day boundary in milliseconds
  EXPECT_EQ(NumberText::ParseInt64("12x"), std::nullopt);
}

}  // namespace
