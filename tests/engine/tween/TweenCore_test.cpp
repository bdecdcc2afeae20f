/*
 * Drives single tweens frame by frame and checks the value they write, the callbacks they fire and
 * what their handle reports. Each test makes its tweens through the fixture's Linear helper, which
 * writes the fixture's float unless another one is passed, and then advances the fixture's engine
 * by chosen frame lengths. The expected values follow from the summed frame times, less the delay.
 * Calls such as Complete, Restart and Kill(true) write at once, and the tests check that before
 * another frame runs.
 */
#include "engine/tween/TweenCore.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, RunsItsDurationAndCompletesOnce) {
  int completed = 0;
  Tween t = Linear(1, 1.0f).OnComplete([&] { ++completed; });
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    e.Frame(0.25f);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());  // auto-killed
}

TEST_F(TweenTiming, TakesItsStartValueWhenItFirstRunsNotWhenMade) {
  Linear(10, 1.0f).SetDelay(0.5f);
  value = 4;  // changed after the tween was made, before it runs
  e.Frame(0.25f);
  EXPECT_EQ(value, 4);
  e.Frame(0.5f);  // 0.25 s into the tween
  // The start is read as 4, so a quarter of the way to 10 is 5.5. A start taken when the tween was
  // made would give 2.5.
  EXPECT_FLOAT_EQ(value, 4 + 6 * 0.25f);
}

TEST_F(TweenTiming, DelayRunsOnceAndWhatIsLeftOfTheFrameCounts) {
  Tween t = Linear(1, 1.0f).SetDelay(0.5f).SetLoops(2);
  // The duration counts the loops but not the delay: two loops of 1 s make 2 s, and passing false
  // gives one loop alone.
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
  EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
  e.Frame(0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(t.Elapsed(), 0);
  // 0.25 s of the delay is left, so the other 0.25 s of this frame already moves the tween.
  e.Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  e.Frame(1.0f);  // into the second loop: no delay again
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
}

TEST_F(TweenTiming, RestartLoopsBeginAgainFromTheStart) {
  int completed = 0;
  Linear(1, 1.0f).SetLoops(3, LoopType::Restart).OnComplete([&] { ++completed; });
  e.Frame(1.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  e.Frame(1.0f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(completed, 0);
  // 1.25 + 1 + 0.75 is exactly three loops. At the very end the value must stay at 1 and not wrap
  // round to the 0 of a fourth loop.
  e.Frame(0.75f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, YoyoLoopsGoThereAndBack) {
  int completed = 0;
  Linear(1, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    e.Frame(0.5f);
    seen.push_back(value);
  }
  // Two loops of 1 s fill the four frames. The second loop runs from 1 back to 0, so the tween
  // completes at its start value.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0.5f, 0}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, YoyoRunsTheEaseBackwardsOnTheWayBack) {
  Linear(1, 1.0f).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.0625f);
  e.Frame(1.0f);  // 0.25 s into the way back: where the way there was at 0.75 s
  // Mirrored time gives 0.75 * 0.75 = 0.5625. Easing the way back afresh would give 1 - 0.0625 =
  // 0.9375 instead.
  EXPECT_FLOAT_EQ(value, 0.5625f);
}

TEST_F(TweenTiming, EndlessYoyoNeverCompletes) {
  bool completed = false;
  Tween blink = Linear(1, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  e.Run(10.0f);
  EXPECT_TRUE(blink.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_GE(value, 0);
  EXPECT_LE(value, 1);
}

TEST_F(TweenTiming, KillLeavesTheValueWhereItIsWithoutCompleting) {
  std::vector<std::string> calls;
  Tween t = Linear(1, 1.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
  e.Frame(0.25f);
  t.Kill();
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, KillWithCompleteJumpsToTheEndFirst) {
  std::vector<std::string> calls;
  Tween t = Linear(1, 1.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
  e.Frame(0.25f);
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTiming, CompleteOfAYoyoEndsWhereItsLastLoopEnds) {
  // An even number of yoyo loops ends at the start value. Complete is called before a frame has
  // run, so it has to work on a tween that never started.
  Linear(1, 1.0f).SetLoops(2, LoopType::Yoyo).Complete();
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTiming, CompleteOfAnEndlessTweenEndsTheLoopItIsIn) {
  bool completed = false;
  Tween t = Linear(1, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  e.Frame(1.25f);  // on the way back
  // The tween has no last loop to jump to, so it ends the second one, which runs backwards to 0.
  t.Complete();
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, PauseHoldsAndPlayGoesOn) {
  Tween t = Linear(1, 1.0f);
  e.Frame(0.25f);
  t.Pause();
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // The paused frame is not caught up: only the first and this third frame count, 0.25 + 0.25.
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, RestartGoesBackToTheStartAndTheDelay) {
  // Auto-kill is off because a completed tween would otherwise be gone, and its handle could no
  // longer restart it. The six frames make 1.5 s, past the 1.25 s of delay and tween.
  Tween t = Linear(1, 1.0f).SetDelay(0.25f).SetAutoKill(false);
  e.Frames(6, 0.25f);
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_EQ(value, 0);
  e.Frame(0.25f);  // the delay again
  EXPECT_EQ(value, 0);
  e.Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
  bool completed = false;
  // An endless loop count does not keep a tween of no length alive: it completes in one frame.
  Linear(5, 0.0f).SetLoops(-1).OnComplete([&] { completed = true; });
  EXPECT_EQ(value, 0);
  e.Frame();
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTiming, CallbacksComeInOrder) {
  std::vector<std::string> calls;
  Linear(1, 0.5f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  e.Frames(2, 0.25f);
  // The frame that ends the tween still sends its update first, so two frames give two updates
  // before the completion.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTiming, ACallbackMayKillOrRestartItsOwnTween) {
  Tween killer;
  // The callback captures the variable by reference and first runs in a frame, when the handle has
  // already been assigned.
  killer = Linear(1, 1.0f).OnUpdate([&] { killer.Kill(); });
  e.Frame(0.25f);
  EXPECT_FALSE(killer.IsActive());

  int completed = 0;
  float other = 0;
  Tween again;
  again = Linear(1, 0.5f, &other).OnComplete([&] {
    // A run takes two frames, so eight are enough for three runs. The third completion does not
    // restart, and auto-kill then ends the tween.
    if (++completed < 3) again.Restart();
  });
  e.Frames(8, 0.25f);
  EXPECT_EQ(completed, 3);
  EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTiming, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
  Linear(1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
  e.Frames(2, 0.25f);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(e.log.Contains("Exception in a tween callback: boom", LogLevel::Error));
}

TEST_F(TweenTiming, AStaleHandleDoesNotReachTheTweenThatReusedItsBody) {
  Tween first = Linear(1, 0.25f);
  e.Frame(0.25f);  // completes; its body goes back to the pool
  float other = 0;
  Tween second = Linear(1, 1.0f, &other);
  // If these calls reached the reused body, the second tween would be dead, or its duration would
  // be 5 s from five loops.
  first.Kill();
  first.SetLoops(5);
  e.Frame(0.25f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_FLOAT_EQ(other, 0.25f);
  EXPECT_FLOAT_EQ(second.Duration(), 1.0f);
}

TEST_F(TweenTiming, AnEmptyHandleIsInactiveAndIgnoresCalls) {
  Tween none;
  // The setters hand back something to chain on even when the handle is empty, so the whole chain
  // has to run without effect.
  none.SetEase(Ease::InQuad).SetLoops(2).Kill();
  none.Restart();
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.IsPlaying());
  EXPECT_EQ(none.Duration(), 0);
}

}  // namespace
}  // namespace engine::testing
