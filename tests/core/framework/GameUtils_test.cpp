/*
 * Checks the GameUtils helpers that turn numbers into short unit texts and back, seconds into
 * clock texts, and indexes into a range, as well as those that read the current time. The
 * formatting cases are tables of inputs and expected texts. The time tests set a zone and the
 * engine clock, since their results must not depend on the zone.
 */
#include "core/framework/GameUtils.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "tests/core/ZoneFixture.h"

namespace {

struct FloatCase {
  float value;
  const char* text;
};
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

class FloatToUnit : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToUnit, ShortTextWithSuffix) { EXPECT_EQ(GameUtils::FloatToUnit(GetParam().value), GetParam().text); }

// Digits are cut off, not rounded: 999.9 gives 999 and 123456789 gives 123.4M. A scaled value that
// is whole has no decimals, so 1000 is 1K, but 1050 is 1.05 cut to 1.0K. Below 1000 the fraction
// is dropped.
INSTANTIATE_TEST_SUITE_P(Table, FloatToUnit,
                         ::testing::Values(FloatCase{1000, "1K"}, FloatCase{1050, "1.0K"}, FloatCase{1234.5f, "1.2K"},
                                           FloatCase{999.9f, "999"}, FloatCase{15e6f, "15M"}, FloatCase{0.5f, "0"},
                                           FloatCase{0, "0"}, FloatCase{7, "7"}, FloatCase{123456789.0f, "123.4M"},
                                           FloatCase{2e9f, "2B"},
                                           // a negative exponent gives no suffix
                                           FloatCase{1e-7f, "0"},
                                           // beyond the last suffix the last one stays
                                           FloatCase{1e30f, "1000S"}, FloatCase{-5, "-5"}));

struct DoubleCase {
  double value;
  const char* text;
};
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

class DoubleToUnit3 : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleToUnit3, ShortTextWithSuffix) { EXPECT_EQ(GameUtils::DoubleToUnit3(GetParam().value), GetParam().text); }

// Up to three decimals are kept, but fewer when the whole part is long: 1.234M and 12.345P against
// 123.45M. Here too the rest is cut off, not rounded.
INSTANTIATE_TEST_SUITE_P(Table, DoubleToUnit3,
                         ::testing::Values(DoubleCase{1234567, "1.234M"}, DoubleCase{123456789, "123.45M"},
                                           DoubleCase{1000, "1K"}, DoubleCase{999.99, "999"}, DoubleCase{1e-9, "0"},
                                           DoubleCase{1e31, "10000S"}, DoubleCase{12345678901234567.0, "12.345P"}));

TEST(FormatUnits, EndlessValuesReadAsTheirNames) {
  EXPECT_EQ(GameUtils::FloatToUnit(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(GameUtils::DoubleToUnit3(std::nan("")), "NaN");
}

TEST(FormatUnits, LargestDoubleUsesTheLastSuffix) {
  std::string text = GameUtils::DoubleToUnit3(std::numeric_limits<double>::max());
  EXPECT_EQ(text.back(), 'S');
  // The exact digits are left open; the first character that is not a digit has to be the closing
  // S, which rules out a decimal point or an exponent.
  EXPECT_EQ(text.find_first_not_of("0123456789"), text.size() - 1);
}

struct UnitCase {
  const char* text;
  float value;
};
void PrintTo(const UnitCase& c, std::ostream* os) { *os << '"' << c.text << "\" -> " << c.value; }

class UnitToFloat : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitToFloat, SuffixGivesThePowerOfTen) {
  engine::MemoryLogSink log;
  // Scaling by a power of ten may round, so the comparison allows a few units in the last place.
  EXPECT_FLOAT_EQ(GameUtils::UnitToFloat(GetParam().text), GetParam().value);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, UnitToFloat,
                         ::testing::Values(UnitCase{"2.5K", 2500}, UnitCase{"2.5", 2.5f}, UnitCase{"3M", 3e6f},
                                           UnitCase{"1E", 1e18f}, UnitCase{"12", 12}, UnitCase{"1.5S", 1.5e27f}));

TEST(UnitToFloatBadText, ReadsZeroAndSaysWhichText) {
  engine::MemoryLogSink log;
  // Covers a text without a number, an empty one, a suffix alone, a second decimal point and a
  // second suffix. Each reads as 0 and adds one warning, five in total.
  for (const char* text : {"abc", "", "K", "1.2.3K", "2KK"}) {
    EXPECT_EQ(GameUtils::UnitToFloat(text), 0) << text;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("\"1.2.3K\""));
}

struct ClockTextCase {
  int seconds;
  const char* mmss;
  const char* hhmmss;
};
void PrintTo(const ClockTextCase& c, std::ostream* os) { *os << c.seconds; }

class CountDownText : public ::testing::TestWithParam<ClockTextCase> {};

TEST_P(CountDownText, TwoDigitPartsUncappedAndNegativePartsAsZeros) {
  EXPECT_EQ(GameUtils::ParseSecondToMMSS(GetParam().seconds), GetParam().mmss);
  EXPECT_EQ(GameUtils::ParseSecondToHHMMSS(GetParam().seconds), GetParam().hhmmss);
}

// The leading part is not capped: 3725 s is 62 minutes and 5 s, or 1 hour, 2 minutes and 5 s, and
// 360000 s gives 100 hours. In a negative time each part shows as 00, without a sign.
INSTANTIATE_TEST_SUITE_P(
    Table, CountDownText,
    ::testing::Values(ClockTextCase{3725, "62:05", "01:02:05"}, ClockTextCase{3661, "61:01", "01:01:01"},
                      ClockTextCase{-5, "00:00", "00:00:00"}, ClockTextCase{-3725, "00:00", "00:00:00"},
                      ClockTextCase{0, "00:00", "00:00:00"}, ClockTextCase{59, "00:59", "00:00:59"},
                      ClockTextCase{6000, "100:00", "01:40:00"}, ClockTextCase{360000, "6000:00", "100:00:00"}));

TEST(RepeatIndex, WrapsIntoTheRangeAlsoFromBelow) {
  struct Case {
    int val, max, expected;
  };
  // In C++ -6 % 5 is -1, so a negative remainder needs 5 added to give 4, while -10 leaves 0 and
  // must stay 0. A max of 0 or below answers 0, as there is no range to wrap into.
  for (Case c : {Case{-1, 5, 4}, Case{5, 5, 0}, Case{3, 0, 0}, Case{2, 5, 2}, Case{-6, 5, 4}, Case{-10, 5, 0},
                 Case{12, 5, 2}, Case{7, -2, 0}}) {
    EXPECT_EQ(GameUtils::RepeatIndex(c.val, c.max), c.expected) << c.val << " in " << c.max;
  }
}

// The device clock's Unix time, whatever the zone: east, west and across a change to summer time.
class CurrentTimeStamp : public ::testing::TestWithParam<const char*> {};

TEST_P(CurrentTimeStamp, IsTheClockUtcSecondsInEveryZone) {
  ZoneFixture zone(GetParam());
  engine::testing::EngineFixture e;
  // The half second checks that the stamp is cut down to whole seconds and not rounded up.
  e.clock().SetUnixTimeMilliseconds(1'711'846'799'500);  // 2024-03-31 00:59:59.5 UTC, Berlin's change to summer time
  EXPECT_EQ(GameUtils::GetCurrentTimeStamp(), 1'711'846'799);
  // Four frames of 0.25 s add one second, so the clock reads 800.5 at its end and crosses the
  // moment of Berlin's change; the stamp must still grow by exactly 1.
  e.Frames(4, 0.25f);
  EXPECT_EQ(GameUtils::GetCurrentTimeStamp(), 1'711'846'800);
  EXPECT_EQ(GameUtils::GetCurrentTime(), 1'711'846'800);
}

INSTANTIATE_TEST_SUITE_P(Zones, CurrentTimeStamp,
                         ::testing::Values(zones::Utc, zones::Tokyo, zones::NewYork, zones::Berlin));

TEST(SecondToDateTime, IsTheUtcCalendarOfAUnixTimeInAnyZone) {
  // Applying the Tokyo offset would give 07:13:20 on the 15th, so the fields below fail if the
  // zone leaks in.
  ZoneFixture zone(zones::Tokyo);
  DateTime date = GameUtils::SecondToDateTime(1'700'000'000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(date.Year(), 2023);
  EXPECT_EQ(date.Month(), 11);
  EXPECT_EQ(date.Day(), 14);
  EXPECT_EQ(date.Hour(), 22);
  EXPECT_EQ(date.Minute(), 13);
  EXPECT_EQ(date.Second(), 20);
  // The fields are UTC but the kind does not say so; a caller has to remember it.
  EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(GameUtils::SecondToDateTime(0), DateTime(1970, 1, 1));
}

}  // namespace
