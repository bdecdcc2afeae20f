/*
 * Builds sequences from small linear tweens, steps them by exact frame times and compares the
 * moved values and the callback order with a timeline worked out by hand. Steps can be appended,
 * joined to the last one, inserted at a time or pushed later by intervals, and a sequence can
 * itself be a step. Once inside, a tween is driven by its sequence, which decides when it starts,
 * rewinds and dies. Building has to be finished before the first frame, since a started sequence
 * takes no more steps.
 */
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using Sequences = TweenFixture;

TEST_F(Sequences, AppendedTweensRunOneAfterAnotherFromWhereTheLastEnded) {
  Sequence s = Tweens::CreateSequence();
  // Both tweens move the same value, so the second cannot know its start when it is appended; it
  // has to read it when its turn comes.
  s.Append(Linear(1.4f, 0.5f)).Append(Linear(1, 0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    e.Frame(0.25f);
    seen.push_back(value);
  }
  EXPECT_FLOAT_EQ(seen[0], 0.7f);
  EXPECT_FLOAT_EQ(seen[1], 1.4f);
  EXPECT_FLOAT_EQ(seen[2], 1.2f);  // the second starts from 1.4, where the first ended
  EXPECT_FLOAT_EQ(seen[3], 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, OneLongFrameRunsEveryStepInOrder) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(2, 0.1f)).Append(Linear(3, 0.1f)).Append(Linear(-1, 0.1f));
  // One frame covers all 0.3 s of the timeline. The last step must have the last word: run out of
  // order, the value would end at 2 or 3.
  e.Frame(1.0f);
  EXPECT_EQ(value, -1);
}

TEST_F(Sequences, JoinRunsAlongsideTheLastAndInsertAtItsTime) {
  float joined = 0, inserted = 0;
  Sequence s = Tweens::CreateSequence();
  // The appended tweens fill 0 to 1 s and 1 to 2 s. The joined one starts with the second, at 1 s,
  // and the inserted one runs from 0.25 to 0.75 s, so neither lengthens the 2 s total.
  s.Append(Linear(1, 1.0f))
      .Append(Linear(2, 1.0f))
      .Join(Linear(1, 0.5f, &joined))
      .Insert(0.25f, Linear(1, 0.5f, &inserted));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  e.Frame(0.5f);
  EXPECT_FLOAT_EQ(inserted, 0.5f);
  EXPECT_EQ(joined, 0);
  e.Frame(0.75f);
  // At 1.25 s the second tween is a quarter of the way from 1 to 2, and the joined one half way
  // through its 0.5 s.
  EXPECT_FLOAT_EQ(value, 1.25f);
  EXPECT_FLOAT_EQ(joined, 0.5f);
  EXPECT_FLOAT_EQ(inserted, 1);
}

TEST_F(Sequences, IntervalsAndCallbacksSitOnTheTimeline) {
  std::vector<std::string> calls;
  Sequence s = Tweens::CreateSequence();
  // Callbacks take no time, so "half" falls at 0.5 s and "end" at 1 s. The inserted one is added
  // after "end" but must fire before it, because time and not the order of adding decides.
  s.AppendCallback([&] { calls.push_back("begin"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back("half"); })
      .Append(Linear(1, 0.5f))
      .AppendCallback([&] { calls.push_back("end"); })
      .InsertCallback(0.75f, [&] { calls.push_back("three quarters"); })
      .OnComplete([&] { calls.push_back("complete"); });
  e.Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
  e.Frame(0.25f);
  EXPECT_EQ(calls.back(), "half");
  EXPECT_EQ(value, 0);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(calls.back(), "three quarters");
  e.Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "half", "three quarters", "end", "complete"}));
}

TEST_F(Sequences, PrependIntervalAndANestedDelayPushTweensLater) {
  float delayed = 0;
  Sequence s = Tweens::CreateSequence();
  // The prepended interval moves the first tween to 0.25 to 0.75 s. The next step takes that 0.75
  // s as its start, waits out its own delay until 1 s and moves until 1.5 s.
  s.Append(Linear(1, 0.5f)).PrependInterval(0.25f).Append(Linear(1, 0.5f, &delayed).SetDelay(0.25f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  e.Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  e.Frame(0.5f);
  EXPECT_EQ(delayed, 0);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(delayed, 0.5f);
}

TEST_F(Sequences, RestartLoopsRewindAndFireCallbacksEveryLoop) {
  int begins = 0;
  Sequence s = Tweens::CreateSequence();
  s.AppendCallback([&] { ++begins; }).Append(Linear(1, 0.5f)).SetLoops(3);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // This frame crosses the loop boundary at 0.5 s, so it has to finish the first loop, rewind the
  // value and fire the opening callback again.
  e.Frame(0.5f);  // 0.25 s into the second loop
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(begins, 2);
  // Covers the last 0.25 s of the second loop and all of the third, so the callback fires once
  // more and the sequence ends at 1.5 s.
  e.Frame(0.75f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(begins, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, YoyoRunsTheTimelineBackwards) {
  float second = 0;
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(1, 0.5f)).Append(Linear(1, 0.5f, &second)).SetLoops(2, LoopType::Yoyo);
  e.Frame(1.0f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(second, 1);
  // On the way back the last step is undone first: at 1.25 s the second value is at half while the
  // first has not moved. Only after 1.5 s does the first begin to fall.
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(second, 0.5f);
  EXPECT_EQ(value, 1);
  e.Frame(0.5f);
  EXPECT_EQ(second, 0);
  EXPECT_FLOAT_EQ(value, 0.5f);
  e.Frame(0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ANestedTweenKeepsItsOwnYoyoLoops) {
  // Across, back and forth twice, then away: the air-drop flight.
  Sequence s = Tweens::CreateSequence();
  // Two yoyo loops make one trip from 10 to -10 and back, so this step takes 2 s and leaves the
  // value at 10, from where the last tween sets out.
  s.Append(Linear(10, 1.0f)).Append(Linear(-10, 1.0f).SetLoops(2, LoopType::Yoyo)).Append(Linear(-30, 1.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    e.Frame(0.5f);
    seen.push_back(value);
  }
  // The seventh sample, at 3.5 s, is half way from 10 to -30, which is -10.
  EXPECT_EQ(seen, (std::vector<float>{5, 10, 0, -10, 0, 10, -10, -30}));
}

TEST_F(Sequences, ASequenceInsideASequenceRunsOnTheOuterTimeline) {
  float inner = 0;
  Sequence pop = Tweens::CreateSequence();
  pop.Append(Linear(2, 0.5f, &inner)).Append(Linear(1, 0.5f, &inner)).SetLoops(2);
  Sequence outer = Tweens::CreateSequence();
  outer.Append(Linear(1, 0.5f)).Append(pop);
  // The inner sequence lasts 1 s a loop, 2 s in all, after the outer one's first 0.5 s.
  EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
  e.Frame(0.75f);
  EXPECT_EQ(value, 1);
  EXPECT_FLOAT_EQ(inner, 1);
  e.Frame(1.0f);  // the second loop of the inner one, half way through its first move
  // The second loop starts again from the recorded 0, not from the 1 where the first loop ended;
  // otherwise the value here would be 1.5.
  EXPECT_FLOAT_EQ(inner, 1);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(inner, 2);
  e.Frame(0.5f);
  EXPECT_FLOAT_EQ(inner, 1);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, TweensInsideFireTheirOwnCallbacks) {
  std::vector<std::string> calls;
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(1, 0.25f).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
     calls.push_back("first");
   })).Append(Linear(2, 0.25f).OnComplete([&] { calls.push_back("second"); }));
  // The tweens need two frames; the third checks that nothing fires again after the end.
  e.Frames(3, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "first", "second"}));
}

TEST_F(Sequences, KillingASequenceKillsTheTweensInside) {
  bool innerKilled = false;
  Tween inner = Linear(1, 1.0f).OnKill([&] { innerKilled = true; });
  Sequence s = Tweens::CreateSequence();
  s.Append(inner);
  e.Frame(0.25f);
  inner.Kill();  // ignored: the sequence drives it
  EXPECT_TRUE(inner.IsActive());
  EXPECT_TRUE(e.log.Contains("Kill ignored on a tween inside a sequence", LogLevel::Warning));
  // Killing the outer sequence does reach the tween, fires its kill callback and leaves the value
  // where the first frame put it, without a jump to the end.
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  EXPECT_TRUE(innerKilled);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Sequences, KillByTargetFindsSequencesThatMoveIt) {
  Transform* button = MakeTransform("button");
  bool called = false;
  Sequence flight = Tweens::CreateSequence();
  flight.Append(Tweens::LocalMoveX(button, 100, 1.0f)).AppendCallback([&] { called = true; });
  e.Frame(0.25f);
  EXPECT_TRUE(Tweens::IsTweening(button));
  // The count is 1 for the whole sequence, found through the target of a tween inside it. The
  // steps still to come die with it, so the callback is never called.
  EXPECT_EQ(Tweens::Kill(button), 1);
  e.Frame(1.0f);
  EXPECT_FALSE(flight.IsActive());
  EXPECT_FALSE(called);
}

TEST_F(Sequences, ADestroyedTargetInsideEndsTheSequenceQuietly) {
  Transform* item = MakeTransform("item");
  bool called = false;
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(1, 0.5f)).Append(Tweens::Move(item, Vector3(1, 1, 1), 0.5f)).AppendCallback([&] { called = true; });
  s.OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  // The object goes before its tween has had its turn. The frames run well past that point, and
  // neither the later callback nor the complete and kill callbacks may fire.
  Object::Destroy(item->gameObject());
  e.Frames(4, 0.25f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(called);
}

TEST_F(Sequences, CompleteRunsEverythingToTheEnd) {
  float second = 0;
  int calls = 0;
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(1, 1.0f)).AppendCallback([&] { ++calls; }).Append(Linear(2, 1.0f, &second));
  // No frame has run yet, so this one call must carry both tweens to their ends and fire the
  // callback between them exactly once.
  s.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, RestartRewindsEveryTween) {
  float second = 0;
  Sequence s = Tweens::CreateSequence();
  // Auto-kill is turned off because a finished sequence would otherwise be gone and could not be
  // restarted.
  s.Append(Linear(1, 0.5f)).Append(Linear(1, 0.5f, &second)).SetAutoKill(false);
  e.Frames(4, 0.25f);
  s.Restart();
  // Both values go back at once, before the next frame, including that of the second step, whose
  // turn comes later.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(second, 0);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Sequences, RefusesWhatItCannotTake) {
  float other = 0;
  Sequence s = Tweens::CreateSequence();
  Tween endless = Linear(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
  // The endless tween is taken as a single 0.5 s run, since a step without an end would leave the
  // sequence without a length. Appending the sequence to itself is refused.
  s.Append(endless).Append(s);
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);  // the endless tween runs once; the sequence cannot hold itself
  EXPECT_TRUE(e.log.Contains("endless loops inside a sequence run once", LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("a sequence takes only a live tween", LogLevel::Warning));
  // This frame starts the sequence, which closes it to further steps: the append that follows
  // changes nothing but the log.
  e.Frame(0.25f);
  s.Append(Linear(1, 0.5f, &other));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  EXPECT_TRUE(e.log.Contains("Append ignored on a sequence that has started", LogLevel::Warning));
}

}  // namespace
}  // namespace engine::testing
