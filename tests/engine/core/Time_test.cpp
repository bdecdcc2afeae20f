#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Two runs started apart count the same whole seconds of the Unix clock after the same frames.
TEST(SteppedClockTest, StartsOnAWholeSecondSoSecondCountsAreAlikeInRunsStartedApart) {
  SteppedClock clock;
  EXPECT_EQ(clock.UnixTimeMilliseconds() % 1000, 0);
  const std::int64_t start = clock.UnixTimeMilliseconds() / 1000;
  clock.Advance(0.999);
  EXPECT_EQ(clock.UnixTimeMilliseconds() / 1000, start);
  clock.Advance(0.002);
  EXPECT_EQ(clock.UnixTimeMilliseconds() / 1000, start + 1);
}

}  // namespace
}  // namespace engine
