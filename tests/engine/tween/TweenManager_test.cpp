/*
 * Checks how tweens behave as a group: which clock they run on, how they end when their target is
 * destroyed, how they are killed by target or id, when in a frame they move and how their bodies
 * are pooled. The tests make tweens through Tweens, step the fixture's engine and read back
 * handles, counts and written values. Time::timeScale is static state, which the clock tests
 * change while tweens are running. The last test does without the fixture, because it needs two
 * engines one after the other.
 */
#include "engine/tween/TweenManager.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using TweenManagement = TweenFixture;

TEST_F(TweenManagement, TimeScaleZeroFreezesScaledTweensOnly) {
  float unscaled = 0;
  Linear(1, 1.0f);
  Linear(1, 1.0f, &unscaled).SetUpdate(true);
  Time::timeScale = 0;
  e.Frames(2, 0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::timeScale = 0.5f;
  e.Frame(0.5f);
  // The scaled tween got 0.5 s * 0.5 = 0.25 s from this frame alone. The unscaled one has 0.5 s
  // from the frozen frames and 0.5 s from this one.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenManagement, ADelayedCallWaitsOnItsOwnClock) {
  int scaledCalls = 0, unscaledCalls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
  Tweens::DelayedCall(
      0.5f, [&] { ++unscaledCalls; }, true);
  Time::timeScale = 0;
  // 0.75 s of unscaled time passes the 0.5 s wait, while the scaled clock has not moved at all.
  e.Frames(3, 0.25f);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(unscaledCalls, 1);
  Time::timeScale = 1;
  e.Frames(3, 0.25f);
  EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenManagement, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  Transform* t = MakeTransform();
  bool called = false;
  Tween move =
      Tweens::Move(t, Vector3(10, 0, 0), 1.0f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  // This tween only writes a float, so SetTarget is what ties its life to the object.
  Tween fade = Linear(1, 1.0f).SetTarget(t->gameObject()).OnKill([&] { called = true; });
  e.Frame(0.25f);
  Object::Destroy(t->gameObject());
  e.Frame(0.25f);  // destroyed at the end of this frame
  // Cleared once the object is gone, so that only a callback made after that can set it again.
  called = false;
  e.Frame(0.25f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(e.log.Count(LogLevel::Warning) + e.log.Count(LogLevel::Error), 0);
}

// A tween that would not move this frame still ends once its target is gone:
// nothing it captured is kept alive, and it never calls back into a torn-down owner.
struct IdleTweenCase {
  const char* name;
  // Makes a tween on the given target and leaves it idle. The test adds the callbacks afterwards,
  // so a case need not set its own.
  std::function<Tween(Transform*)> make;
  // GoogleTest finds this by argument lookup and prints the case's name in failure messages, not
  // its raw bytes.
  friend void PrintTo(const IdleTweenCase& c, std::ostream* out) { *out << c.name; }
};

class TweensOfAGoneTarget : public TweenFixture, public ::testing::WithParamInterface<IdleTweenCase> {};

TEST_P(TweensOfAGoneTarget, EndQuietlyWhateverTheirState) {
  Transform* t = MakeTransform();
  bool called = false;
  Tween tween = GetParam().make(t).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  e.Frame(0.25f);
  // The case kept after completing lasts 0.1 s, so it has rightly called OnComplete in the frame
  // before. Only later calls count.
  called = false;
  Object::Destroy(t->gameObject());
  // The object goes at the end of this frame, so it takes the next one for the tween to be
  // dropped.
  e.Frame(0.25f);
  e.Frame(0.25f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TweenManagement, TweensOfAGoneTarget,
    ::testing::Values(
        IdleTweenCase{"Paused",
                      [](Transform* t) {
                        PathOptions curve;
                        curve.type = PathType::CatmullRom;
                        Tween path = Tweens::Path(t, std::vector<Vector3>{{1, 0, 0}, {2, 1, 0}}, 1.0f, curve);
                        path.Pause();
                        return path;
                      }},
        IdleTweenCase{"KeptAfterCompleting",
                      [](Transform* t) { return Tweens::Scale(t, 2.0f, 0.1f).SetAutoKill(false); }},
        IdleTweenCase{"DelayedCallOfTheTarget",
                      [](Transform* t) {
                        // The call itself does nothing with the object. Its target is the only
                        // link between them.
                        Tween call = Tweens::DelayedCall(5.0f, [] {}).SetTarget(t);
                        call.Pause();
                        return call;
                      }},
        IdleTweenCase{"PausedSequenceMovingIt",
                      [](Transform* t) -> Tween {
                        Sequence s = Tweens::CreateSequence();
                        // No target is set on the sequence itself. The link is the Move inside it,
                        // which is still waiting behind a 5 s interval when the object goes.
                        s.AppendInterval(5.0f).Append(Tweens::Move(t, Vector3(1, 0, 0), 1.0f));
                        s.Pause();
                        return s;
                      }}),
    [](const ::testing::TestParamInfo<IdleTweenCase>& info) { return std::string(info.param.name); });

TEST_F(TweenManagement, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform* a = MakeTransform("a");
  Transform* b = MakeTransform("b");
  Tweens::Move(a, Vector3(1, 0, 0), 1.0f);
  Tweens::Scale(a, 2.0f, 1.0f);
  Tween other = Tweens::Move(b, Vector3(1, 0, 0), 1.0f);
  e.Frame(0.25f);
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The result is the number of tweens killed: the move and the scale of `a`.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  const Vector3 held = a->position();
  e.Frame(0.25f);
  EXPECT_EQ(a->position(), held);
  EXPECT_TRUE(other.IsActive());
  // Passing true completes the tween on the way out, so `b` jumps from half way to its end value.
  EXPECT_EQ(Tweens::Kill(b, true), 1);
  EXPECT_EQ(b->position(), Vector3(1, 0, 0));
}

TEST_F(TweenManagement, KillByIdAndKillAll) {
  float other = 0;
  Linear(1, 1.0f).SetId(7);
  Tween kept = Linear(1, 1.0f, &other).SetId(8);
  EXPECT_EQ(Tweens::KillById(7, true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(kept.IsActive());
  // Only the tween with id 8 is left to count, as the one killed by id is gone already.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagement, TweensMadeInACallbackFirstMoveNextFrame) {
  float second = 0;
  Linear(1, 0.25f).OnComplete([&] { Linear(1, 1.0f, &second); });
  e.Frame(0.25f);
  // The new tween is added while the manager is updating. Had the same pass stepped it, `second`
  // would not be 0.
  EXPECT_EQ(second, 0);
  e.Frame(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

// Makes its tween in its first Update, as game code does.
class Mover : public Behaviour {
 public:
  void Update() override {
    // An empty handle tests false, so the first Update makes the tween.
    if (!made) made = Tweens::LocalMoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
  }
  Tween made;
};

TEST_F(TweenManagement, ATweenMadeInUpdateMovesInTheSameFrame) {
  Mover* mover = GameObject::Create("mover")->AddComponent<Mover>();
  e.Frame(0.25f);
  // A whole frame's worth of movement shows that tweens are advanced after Update has run.
  EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, 0.25f);
}

TEST_F(TweenManagement, BodiesAreReusedFromThePool) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20; ++i) Linear(1, 0.25f);
    e.Frame(0.25f);
  }
  // 60 tweens are made in all, but each round's 20 complete in its frame and give their bodies
  // back before the next round asks for them.
  EXPECT_EQ(TweenManager::Current().bodyCount(), 20);
}

TEST(TweenEngines, HandlesOfAFinishedEngineAreInactiveInTheNext) {
  Tween old;
  {
    EngineFixture first;
    old = Tweens::DelayedCall(1.0f, [] {});
  }
  std::optional<EngineFixture> second;
  second.emplace();  // may sit where the first engine was
  float v = 0;
  Tween fresh = Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1, 1.0f);
  // The old handle must not take the second engine for its own, even if both lie at the same
  // address.
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  second.reset();
  // No engine exists at this point, so the handle has to answer without one.
  EXPECT_FALSE(fresh.IsActive());
}

}  // namespace
}  // namespace engine::testing
