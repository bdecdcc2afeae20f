/*
 * Drives timers through simulated frames and checks when their callbacks run and what state they
 * report afterwards. Registering a timer puts it in a manager component, which is created on
 * demand, and stepping the fixture's frames lets that manager advance it. Most checks combine a
 * count of completions with the timer's own flags and elapsed time. Pausing, cancelling,
 * destroying the owner, throwing and loading a scene are each placed between or inside frames to
 * pin down their order.
 */
#include "core/framework/Timer.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/TimerManager.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

// Frames of powers of two keep the scaled clock exact.
class TimerTest : public ::testing::Test {
 protected:
  EngineFixture e;
  int fired = 0;
  std::function<void()> Count() {
    // The callback captures the fixture, so it must not run after the test object is gone. Timers
    // that share it add to the same count.
    return [this] { ++fired; };
  }
};

TEST_F(TimerTest, ZeroDurationFiresAtFirstUpdateAfterRegistration) {
  auto timer = Timer::Register(0, Count());
  // Registration itself never calls back, even when the duration is zero.
  EXPECT_EQ(fired, 0);
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timer->isCompleted());
  EXPECT_TRUE(timer->isDone());
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, LoopFiresOncePerFrameAndDropsTheOvershoot) {
  auto timer = Timer::Register(1.0f, Count(), nullptr, /*isLooped=*/true);
  e.Frame(2.5f);  // one long frame: two and a half periods
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 0);  // the period restarted at 2.5 s
  e.Frame(0.75f);
  // If the half second left over from the long frame were carried on, the timer would have fired
  // at 3.0 s, inside this frame that ends at 3.25 s.
  EXPECT_EQ(fired, 1);
  e.Frame(0.25f);  // 3.5 s: one period after the restart
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(timer->isDone());
}

TEST_F(TimerTest, PauseAndResumeShiftTheStart) {
  auto timer = Timer::Register(1.0f, Count());
  e.Frame(0.5f);
  timer->Pause();
  EXPECT_TRUE(timer->isPaused());
  e.Frames(4, 2.5f);  // 10 s paused
  EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 0.5f);
  timer->Resume();
  e.Frame(0.25f);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 0.75f);
  e.Frame(0.25f);  // 0.5 s after the resume
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, UpdateActionReadsElapsedAndExactlyTheDurationBeforeFiring) {
  std::vector<float> elapsed;
  Timer::Register(1.0f, Count(), [&](float seconds) {
    elapsed.push_back(seconds);
    EXPECT_EQ(fired, 0);  // the update action runs before the completion
  });
  e.Frames(3, 0.375f);
  // The third frame ends at 1.125 s, but the reported time is held to the duration of 1.0 s.
  EXPECT_EQ(elapsed, (std::vector<float>{0.375f, 0.75f, 1.0f}));
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, LoopCancelledFromItsOwnCompletionIsDroppedThatFrame) {
  // Declared before the registration so that the callback can capture the handle by reference; it
  // is assigned before a frame can run the callback.
  std::shared_ptr<Timer> timer;
  timer = Timer::Register(
      0.25f,
      [&] {
        ++fired;
        timer->Cancel();
      },
      nullptr, true);
  auto* manager = engine::GameObject::Find("TimerManager")->GetComponent<Timer::TimerManager>();
  e.Frame(0.25f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timer->isCancelled());
  // The manager drops the timer in the same update, although a loop would otherwise stay
  // registered.
  EXPECT_EQ(manager->timerCount(), 0u);
  e.Frames(4, 0.25f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, TimerRegisteredFromACallbackWaitsForTheNextFrame) {
  // The inner timer is already due when it is made. Running it in the same update would let
  // zero-duration timers that register each other keep one frame going without end.
  Timer::Register(0, [&] { Timer::Register(0, Count()); });
  e.Frame(0.125f);
  EXPECT_EQ(fired, 0);
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, TimerCancelledByAnEarlierCallbackOfTheSameFrameDoesNotFire) {
  std::shared_ptr<Timer> later;
  // Both timers fall due in the same frame and run in registration order, so this one cancels the
  // other before its turn. The handle is filled by the next statement, before any frame.
  Timer::Register(0.5f, [&] { later->Cancel(); });
  later = Timer::Register(0.5f, Count());
  e.Frame(0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(later->isDone());
}

struct TimeScaleCase {
  const char* name;
  bool useRealTime;
  int expectedFired;
};

class TimerTimeScale : public TimerTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimerTimeScale, ScaleZeroStopsGameTimeTimersOnly) {
  Timer::Register(1.0f, Count(), nullptr, false, GetParam().useRealTime);
  engine::Time::timeScale = 0;
  // Eight frames make 2 s of real time, twice the duration, while the scaled clock stands still.
  e.Frames(8, 0.25f);
  EXPECT_EQ(fired, GetParam().expectedFired);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerTimeScale,
                         ::testing::Values(TimeScaleCase{"GameTime", false, 0}, TimeScaleCase{"RealTime", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, HalfTimeScaleTakesTwiceTheFrames) {
  engine::Time::timeScale = 0.5f;
  Timer::Register(1.0f, Count());
  // Each frame adds 0.5 x 0.5 = 0.25 scaled seconds, so three frames reach 0.75 and the fourth
  // reaches 1.0.
  e.Frames(3, 0.5f);
  EXPECT_EQ(fired, 0);
  e.Frame(0.5f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, RestartBeginsThePeriodAgainButDoesNotReviveADoneTimer) {
  auto running = Timer::Register(1.0f, Count());
  auto cancelled = Timer::Register(1.0f, Count());
  e.Frame(0.75f);
  running->Restart();
  cancelled->Cancel();
  cancelled->Restart();
  // The clock is now at 1.5 s, past the original due time, but the restarted timer has run for
  // 0.75 s. It fires at 1.75 s.
  e.Frame(0.75f);
  EXPECT_EQ(fired, 0);
  e.Frame(0.25f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(cancelled->isDone());
  EXPECT_FLOAT_EQ(cancelled->GetTimeElapsed(), 1.0f);  // its period has run out on the clock
}

TEST_F(TimerTest, CancelledTimerKeepsTheElapsedTimeOfItsCancel) {
  auto timer = Timer::Register(4.0f, Count());
  e.Frame(1.5f);
  timer->Pause();
  timer->Cancel();
  // Cancelling a paused timer clears the pause, and pausing it again once it is done has no
  // effect.
  EXPECT_FALSE(timer->isPaused());
  e.Frame(1.0f);
  EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 1.5f);
  timer->Resume();
  timer->Pause();
  EXPECT_FALSE(timer->isPaused());
}

TEST_F(TimerTest, DestroyedOwnerEndsItsTimer) {
  engine::GameObject* owner = engine::GameObject::Create("owner");
  auto* component = owner->AddComponent<engine::Behaviour>();
  auto timer = Timer::Register(1.0f, Count(), nullptr, false, false, component);
  e.Frame(0.25f);
  engine::Object::Destroy(owner);  // at the end of the next frame
  // Without the destruction the timer would fall due within these frames, which carry the clock to
  // 1.25 s.
  e.Frames(4, 0.25f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(timer->isOwnerDestroyed());
  EXPECT_TRUE(timer->isDone());
}

TEST_F(TimerTest, ThrowingCallbackIsLoggedOnceAndStallsNoOtherTimer) {
  auto throwing = Timer::Register(0, [] { throw std::runtime_error("boom"); });
  Timer::Register(0, Count());
  auto throwingUpdate = Timer::Register(0.25f, Count(), [](float) { throw std::runtime_error("bad progress"); });
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(throwing->isCompleted());
  EXPECT_TRUE(e.log.Contains("boom", engine::LogLevel::Error));
  e.Frames(2, 0.125f);
  EXPECT_EQ(fired, 2);  // the progress action's failures do not stop its completion
  // One error comes from "boom" and two from the progress action, at 0.125 s and 0.25 s. By the
  // third frame that timer is done and its action is no longer called.
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 3);
}

TEST_F(TimerTest, OneManagerIsMadeAndSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Other", "Scenes/Other", [](engine::Scene) {});
  Timer::Register(1.0f, Count());
  Timer::Register(1.0f, Count());
  engine::GameObject* manager = engine::GameObject::Find("TimerManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetComponents<Timer::TimerManager>().size(), 1u);
  engine::SceneManager::LoadScene("Other");
  e.Frame(0.5f);
  EXPECT_EQ(engine::GameObject::Find("TimerManager"), manager);
  e.Frame(0.5f);
  // Both timers fall due at 1.0 s, half of it spent before the new scene and half after, so their
  // progress survives the load too.
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, ManagerAlreadyInTheSceneIsTakenOver) {
  auto* existing = engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
  Timer::Register(0, Count());
  // The existing manager is found by its component, not by its object's name, so no second one is
  // created.
  EXPECT_EQ(engine::GameObject::Find("TimerManager"), nullptr);
  EXPECT_EQ(existing->timerCount(), 1u);
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DestroyedManagerIsReplacedOnTheNextRegistration) {
  Timer::Register(1.0f, Count());
  engine::Object::Destroy(engine::GameObject::Find("TimerManager"));
  // The destruction needs this frame to take effect before a new registration has to build another
  // manager. The first timer's 1 s is never reached, so the final count comes from the second
  // timer alone.
  e.Frame(0.125f);
  ASSERT_EQ(engine::GameObject::Find("TimerManager"), nullptr);
  Timer::Register(0, Count());
  ASSERT_NE(engine::GameObject::Find("TimerManager"), nullptr);
  e.Frame(0.125f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
