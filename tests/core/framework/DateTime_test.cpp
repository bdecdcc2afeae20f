/*
 * Checks DateTime as a calendar value and its conversions between Unix milliseconds, UTC and a
 * local zone. ZoneFixture selects the zone a test runs in, and EngineFixture supplies the clock
 * behind Now and UtcNow. The zone cases convert an instant to local time and back again, so an
 * offset wrong in one direction shows up.
 */
#include "core/framework/DateTime.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "tests/core/ZoneFixture.h"

namespace {

TEST(DateTime, FieldsTicksAndMidnight) {
  DateTime t(2024, 2, 29, 23, 59, 58, 250);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // Ticks count from the first day of year 1, so the Unix epoch is a positive constant and not
  // zero.
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // 58.250 s plus 1.75 s is exactly 60 s, which carries through minute, hour and day, from the
  // leap day into March.
  DateTime next = t.AddSeconds(1.75);
  EXPECT_EQ(next, DateTime(2024, 3, 1));
  EXPECT_EQ(DateTime(1969, 12, 31, 23).Hour(), 23);  // before the epoch too
}

struct ZoneCase {
  const char* zone;
  std::int64_t unixMilliseconds;
  DateTime local;
};

class LocalTime : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTime, FollowsTheZoneRulesBothWays) {
  ZoneFixture zone(GetParam().zone);
  DateTime utc = DateTime::FromUnixMilliseconds(GetParam().unixMilliseconds);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, GetParam().local);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // The way back depends on the Local kind: the same fields taken as UTC would be off by the
  // zone's offset.
  EXPECT_EQ(local.ToUnixMilliseconds(), GetParam().unixMilliseconds);
  EXPECT_EQ(local.ToUniversalTime(), utc);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalTime,
    ::testing::Values(
        // 2024-03-31 00:59:59 UTC and a second later: Berlin goes from 01:59:59 winter time to 03:00 summer time
        ZoneCase{zones::Berlin, 1'711'846'799'000, DateTime(2024, 3, 31, 1, 59, 59, 0, DateTimeKind::Local)},
        ZoneCase{zones::Berlin, 1'711'846'800'000, DateTime(2024, 3, 31, 3, 0, 0, 0, DateTimeKind::Local)},
        // a UTC midnight is morning in Tokyo and evening of the day before in New York
        ZoneCase{zones::Tokyo, 1'700'006'400'000, DateTime(2023, 11, 15, 9, 0, 0, 0, DateTimeKind::Local)},
        ZoneCase{zones::NewYork, 1'700'006'400'000, DateTime(2023, 11, 14, 19, 0, 0, 0, DateTimeKind::Local)},
        ZoneCase{zones::Utc, 1'700'006'400'250, DateTime(2023, 11, 15, 0, 0, 0, 250, DateTimeKind::Local)}));

TEST(DateTime, NowIsTheEngineClockInTheLocalZone) {
  ZoneFixture zone(zones::Tokyo);
  engine::testing::EngineFixture e;
  e.clock().SetUnixTimeMilliseconds(1'700'006'400'000);
  // This instant is midnight UTC, and Tokyo is nine hours ahead, hence 09:00 on the same day.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2023, 11, 15));
  EXPECT_EQ(DateTime::Now(), DateTime(2023, 11, 15, 9, 0, 0, 0, DateTimeKind::Local));
  // A frame of 0.5 s moves the engine clock on by 500 ms.
  e.Frame(0.5f);
  EXPECT_EQ(DateTime::Now().Millisecond(), 500);
}

}  // namespace
