/*
 * Exercises two helpers that end a timer for its holder: one cancels it and may run a follow-up
 * action, the other cancels it and empties the caller's handle. A table covers the states a handle
 * can arrive in, from empty to completed. The engine fixture is built before a timer is
 * registered, and the tests move time on by stepping frames.
 */
#include "core/framework/PluginExtensions.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

enum class Start { None, Running, Cancelled, Completed };

struct CancelCase {
  const char* name;
  Start start;
  bool giveAction;
  bool expectActionRan;
  bool expectCancelled;
};

class CancelGracefully : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelGracefully, CancelsOnlyWhatIsNotCancelledAndRunsTheActionThen) {
  const CancelCase& c = GetParam();
  EngineFixture e;
  std::shared_ptr<Timer> timer;
  // The zero-second timer completes in the single 0.125 s frame below, while the 10 s one is still
  // running after it.
  if (c.start != Start::None) timer = Timer::Register(c.start == Start::Completed ? 0.0f : 10.0f, nullptr);
  if (c.start == Start::Cancelled) timer->Cancel();
  e.Frame(0.125f);
  bool ran = false;
  // The lambda is wrapped explicitly because the conditional needs one common type for it and
  // nullptr.
  PluginExtensions::CancelGracefully(timer, c.giveAction ? std::function<void()>([&] { ran = true; }) : nullptr);
  EXPECT_EQ(ran, c.expectActionRan);
  if (timer) {
    EXPECT_EQ(timer->isCancelled(), c.expectCancelled);
    // Done holds whether the timer was cancelled or had completed. A completed timer still lets
    // the action run but is not marked cancelled.
    EXPECT_TRUE(timer->isDone());
    EXPECT_EQ(timer->isCompleted(), c.start == Start::Completed);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelGracefully,
                         ::testing::Values(CancelCase{"Empty", Start::None, true, false, false},
                                           CancelCase{"Running", Start::Running, true, true, true},
                                           CancelCase{"RunningWithoutAction", Start::Running, false, false, true},
                                           CancelCase{"AlreadyCancelled", Start::Cancelled, true, false, true},
                                           CancelCase{"Completed", Start::Completed, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CancelAndRelease, AHeldTimerNeverFiresAndTheHandleIsEmptiedAnEmptyOneStaysEmpty) {
  EngineFixture e;
  bool fired = false;
  std::shared_ptr<Timer> timer = Timer::Register(0.25f, [&] { fired = true; });
  // A weak reference can watch the timer after the handle is emptied without keeping it alive.
  const std::weak_ptr<Timer> held = timer;
  PluginExtensions::CancelAndRelease(timer);
  EXPECT_EQ(timer, nullptr);
  ASSERT_FALSE(held.expired());  // the manager still holds it until its next update
  EXPECT_TRUE(held.lock()->isCancelled());
  // Four frames make 0.5 s, twice the timer's duration, so an uncancelled timer would have fired.
  for (int i = 0; i < 4; ++i) e.Frame(0.125f);
  EXPECT_FALSE(fired);
  PluginExtensions::CancelAndRelease(timer);
  EXPECT_EQ(timer, nullptr);
}

}  // namespace
