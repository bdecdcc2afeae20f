/*
 * Tests a queue of delayed actions that the engine's frames run by real time, in order of their
 * due time. An action belongs to the schedule that took it and is dropped when that schedule is
 * destroyed.
 */
#include "engine/platform/NativeSchedule.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

TEST(NativeSchedule, RunsAfterItsDelayOfRealTimeEvenWhileGameTimeStands) {
  EngineFixture e;
  NativeSchedule schedule;
  std::optional<float> ranAt;
  e.Frame();
  schedule.After(0.5, [&] { ranAt = Time::realtimeSinceStartup; });
  // Stops game time; a delay counted in scaled time would never end.
  Time::timeScale = 0;
  e.Run(0.45f);
  EXPECT_FALSE(ranAt);
  e.Run(0.1f);
  ASSERT_TRUE(ranAt);
  // Asked at one frame and due 0.5 later, but run by the first frame at or after that, so up to a
  // frame late.
  EXPECT_NEAR(*ranAt, EngineFixture::kFrame + 0.5f, EngineFixture::kFrame + 1e-4f);
  EXPECT_EQ(schedule.pending(), 0u);
}

TEST(NativeSchedule, DueActionsRunInDueOrderAndWhatTheyAskWaitsAFrame) {
  EngineFixture e;
  NativeSchedule schedule;
  std::vector<std::string> ran;
  schedule.After(0.1, [&] { ran.push_back("late"); });
  // Asked after "late" but due before it. The action it adds is due at once, yet waits for the
  // next frame, so an action that keeps asking cannot hold up a frame.
  schedule.After(0, [&] {
    ran.push_back("first");
    schedule.After(0, [&] { ran.push_back("asked"); });
  });
  schedule.After(0, [&] { ran.push_back("second"); });
  e.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  e.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "asked"}));
  e.Run(0.1f);
  EXPECT_EQ(ran.back(), "late");
}

TEST(NativeSchedule, NothingRunsOnceItIsGone) {
  EngineFixture e;
  // Lives outside the block because the action refers to it and would write to it if it still ran.
  bool ran = false;
  {
    NativeSchedule schedule;
    schedule.After(0, [&] { ran = true; });
  }
  e.Frame();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
