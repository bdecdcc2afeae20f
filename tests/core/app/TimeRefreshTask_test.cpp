/*
 * Simulates launches of the game at chosen local times and checks whether the daily refresh runs
 * and which 05:00 boundary is stored afterwards. A launch sets the clock, reads the stored
 * boundary, refreshes and saves, so consecutive launches in a test are linked through the
 * key-value store. The times are Berlin local times, converted to Unix milliseconds.
 */
#include "core/app/TimeRefreshTask.h"

#include <gtest/gtest.h>

#include "core/framework/DateTime.h"
#include "engine/io/KeyValueStore.h"
#include "meta/wallet/StrengthManager.h"
#include "support/EngineFixture.h"
#include "tests/core/StoreFixture.h"
#include "tests/core/TablesFixture.h"
#include "tests/core/ZoneFixture.h"

namespace {

// The result depends on the zone in force at the call, so it is meaningful only while the
// fixture's ZoneFixture is alive.
std::int64_t LocalMs(int month, int day, int hour) {
  return DateTime(2026, month, day, hour, 0, 0, 0, DateTimeKind::Local).ToUnixMilliseconds();
}

class TimeRefresh : public ::testing::Test {
 protected:
  // One launch at that local time: the stored boundary is read, the refresh runs, the boundary is stored.
  bool LaunchAt(std::int64_t unixMs) {
    engine.clock().SetUnixTimeMilliseconds(unixMs);
    TimeRefreshTask& task = TimeRefreshTask::Instance();
    // The task is a singleton that outlives a simulated launch; Init makes it take up the stored
    // boundary again, and has to come before DoRefresh and SaveDB.
    task.Init();
    const bool refreshed = task.DoRefresh();
    task.SaveDB();
    return refreshed;
  }
  std::int64_t Boundary() const { return TimeRefreshTask::Instance().refreshTime; }

  // Declared first, so the zone is set before the other members are built and is restored after
  // they are gone.
  ZoneFixture zone{zones::Berlin};
  engine::testing::EngineFixture engine;
  StoreFixture store;
  TablesFixture tables;
};

TEST_F(TimeRefresh, TheFirstLaunchOnlyRecordsTheBoundaryThatBeganItsDay) {
  struct Case {
    int hour;
    int boundaryDay;
  };
  // A day begins at 05:00: hours 3 and 4 on 10 March still belong to the day begun on the 9th,
  // while 5 is already the new day.
  for (Case c : {Case{3, 9}, Case{4, 9}, Case{5, 10}, Case{10, 10}, Case{23, 10}}) {
    SCOPED_TRACE(c.hour);
    // Without this, the boundary stored by the previous case would turn the launch into a later
    // one.
    engine::KeyValueStore::Default().DeleteAll();
    EXPECT_FALSE(LaunchAt(LocalMs(3, 10, c.hour)));
    EXPECT_EQ(Boundary(), LocalMs(3, c.boundaryDay, 5));
  }
}

TEST_F(TimeRefresh, ALaunchAfterTheNextBoundaryRefreshesOnceAndMovesItOneDay) {
  EXPECT_FALSE(LaunchAt(LocalMs(3, 10, 3)));   // records 9 March 05:00
  EXPECT_TRUE(LaunchAt(LocalMs(3, 10, 5)));    // 10 March 05:00 has come
  EXPECT_EQ(Boundary(), LocalMs(3, 10, 5));
  EXPECT_FALSE(LaunchAt(LocalMs(3, 11, 4)));   // before 11 March 05:00
  EXPECT_EQ(Boundary(), LocalMs(3, 10, 5));
}

TEST_F(TimeRefresh, AfterDaysAwayEachLaunchCatchesUpOneDay) {
  EXPECT_FALSE(LaunchAt(LocalMs(3, 10, 10)));
  for (int day = 11; day <= 14; ++day) {
    SCOPED_TRACE(day);
    // The clock stands still at 14 March 12:00 while the boundary goes from the 10th to the 11th,
    // 12th, 13th and 14th, one step a launch. The fifth launch finds the next boundary, 15 March,
    // still ahead.
    EXPECT_TRUE(LaunchAt(LocalMs(3, 14, 12)));
    EXPECT_EQ(Boundary(), LocalMs(3, 10, 5) + (day - 10) * TimeRefreshTask::DAY_MILLISECONDS);
  }
  EXPECT_FALSE(LaunchAt(LocalMs(3, 14, 12)));
}

TEST_F(TimeRefresh, TheBoundaryMovesByWholeUtcDaysAcrossDaylightSaving) {
  // Summer time starts on 29 March 2026 in Berlin: the boundary keeps its UTC hour.
  EXPECT_FALSE(LaunchAt(LocalMs(3, 28, 10)));
  EXPECT_TRUE(LaunchAt(LocalMs(3, 29, 12)));
  // 28 March 05:00 is 04:00 UTC in winter time. A day of 24 hours later it is 04:00 UTC again,
  // which summer time shows as 06:00.
  EXPECT_EQ(Boundary(), LocalMs(3, 28, 5) + TimeRefreshTask::DAY_MILLISECONDS);
  EXPECT_EQ(Boundary(), LocalMs(3, 29, 6));
}

TEST_F(TimeRefresh, ARefreshTopsTheEnergyUp) {
  EXPECT_FALSE(LaunchAt(LocalMs(3, 10, 10)));
  StrengthManager::Instance().curStrenght = 3;
  EXPECT_TRUE(LaunchAt(LocalMs(3, 11, 10)));
  EXPECT_EQ(StrengthManager::Instance().curStrenght, 30);
}

TEST_F(TimeRefresh, AStoredBoundaryThatIsNotAWholeNumberStartsTheDayOverWithAWarning) {
  engine::KeyValueStore::Default().SetString(TimeRefreshTask::KEY, "12x");
  EXPECT_FALSE(LaunchAt(LocalMs(3, 10, 10)));
  EXPECT_EQ(Boundary(), LocalMs(3, 10, 5));
  EXPECT_TRUE(tables.log.Contains("Stored RefreshTime \"12x\" is not a whole number", engine::LogLevel::Warning));
}

TEST_F(TimeRefresh, NothingIsSavedOverTheStoredBoundaryBeforeItWasRead) {
  engine::KeyValueStore::Default().SetString(TimeRefreshTask::KEY, "123");
  // Init has not run in this test, so the task has no boundary of its own to write and must leave
  // the stored text alone.
  TimeRefreshTask::Instance().SaveDB();
  EXPECT_EQ(engine::KeyValueStore::Default().GetString(TimeRefreshTask::KEY), "123");
}

}  // namespace
