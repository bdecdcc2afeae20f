#include "core/app/TimeManager.h"

#include <gtest/gtest.h>

#include "core/app/DateUtil.h"
#include "core/framework/GameUtils.h"
#include "support/EngineFixture.h"
#include "tests/core/ZoneFixture.h"

namespace {

using engine::testing::EngineFixture;

TEST(TimeManager, BeforeASyncTheClockIsTheSecondsSinceStartUp) {
  EngineFixture e;
  TimeManager& clock = TimeManager::Instance();
  EXPECT_FALSE(clock.IsSuccessSync);
  e.Frames(6, 0.5f);
  EXPECT_DOUBLE_EQ(clock.GetSystemTime(), 3.0);
  // so every day comparison made with it falls on 1970-01-01
  DateTime day = GameUtils::SecondToDateTime(clock.GetSystemTime());
  EXPECT_EQ(day.Date(), DateTime(1970, 1, 1));
}

TEST(TimeManager, SyncAnchorsTheClockAndRealTimeAdvancesIt) {
  EngineFixture e;
  TimeManager& clock = TimeManager::Instance();
  int told = 0;
  clock.onSync.Add([&] { ++told; });
  e.Frames(4, 0.5f);
  clock.Sync(1'700'000'000);
  EXPECT_TRUE(clock.IsSuccessSync);
  EXPECT_DOUBLE_EQ(clock.ServerTime, 1'700'000'000);
  EXPECT_DOUBLE_EQ(clock.ValidStartGameTime, 2.0);
  EXPECT_EQ(told, 1);
  e.Run(30);
  EXPECT_NEAR(clock.GetSystemTime(), 1'700'000'030, 1e-3);
  engine::Time::timeScale = 0;  // real time, not game time
  e.Frames(2, 0.5f);
  EXPECT_NEAR(clock.GetSystemTime(), 1'700'000'031, 1e-3);
}

// The login-day check compares the UTC dates of two clock readings, so the
// device's zone never moves the day boundary off UTC midnight.
struct SameDayCase {
  const char* zone;
  double first;
  double second;
  bool sameDay;
};

class LoginDay : public ::testing::TestWithParam<SameDayCase> {};

TEST_P(LoginDay, SameDayIsTheUtcDateInEveryZone) {
  ZoneFixture zone(GetParam().zone);
  DateTime a = GameUtils::SecondToDateTime(GetParam().first);
  DateTime b = GameUtils::SecondToDateTime(GetParam().second);
  EXPECT_EQ(DateUtil::Instance().IsSameDay(a, b), GetParam().sameDay);
}

constexpr double kMidnightUtc = 1'700'006'400;       // 2023-11-15 00:00:00 UTC
constexpr double kBerlinSummerTime = 1'711'846'800;  // 2024-03-31 01:00:00 UTC, Berlin skips an hour

INSTANTIATE_TEST_SUITE_P(
    Zones, LoginDay,
    ::testing::Values(SameDayCase{zones::Tokyo, kMidnightUtc - 1, kMidnightUtc, false},
                      SameDayCase{zones::NewYork, kMidnightUtc - 1, kMidnightUtc, false},
                      // 08:00 and 10:00 of one Tokyo morning lie on two UTC dates
                      SameDayCase{zones::Tokyo, kMidnightUtc - 3600, kMidnightUtc + 3600, false},
                      // 18:00 and 20:00 of one New York evening too
                      SameDayCase{zones::NewYork, kMidnightUtc - 3600, kMidnightUtc + 3600, false},
                      SameDayCase{zones::Tokyo, kMidnightUtc + 1, kMidnightUtc + 86'399, true},
                      SameDayCase{zones::NewYork, kMidnightUtc + 1, kMidnightUtc + 86'399, true},
                      SameDayCase{zones::Berlin, kBerlinSummerTime - 1800, kBerlinSummerTime + 1800, true},
                      SameDayCase{zones::Berlin, kBerlinSummerTime - 3600 * 2, kBerlinSummerTime + 3600 * 23, false}));

}  // namespace
