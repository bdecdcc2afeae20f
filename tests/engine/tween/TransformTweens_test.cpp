/*
 * Runs tweens that move, turn, scale and shake transforms and checks positions and angles part way
 * and at the end. Most use a linear ease and frames of half the duration, so the expected midpoint
 * is plain arithmetic. World and local variants are told apart by placing a child under a shifted
 * parent. Angles are compared by their difference or after folding, because one rotation can be
 * read as several sets of Euler angles.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using TransformTweens = TweenFixture;

// Compares component by component, so a failure tells which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweens, MovesWorldAndLocalPositions) {
  Transform* parent = MakeTransform("parent");
  parent->SetPosition(Vector3(10, 0, 0));
  Transform* child = GameObject::Create("child", parent)->transform();
  Tweens::Move(child, Vector3(12, 4, 0), 1.0f).SetEase(Ease::Linear);
  Transform* other = GameObject::Create("other", parent)->transform();
  Tweens::LocalMove(other, Vector3(0, 0, 4), 1.0f).SetEase(Ease::Linear);
  e.Frame(0.5f);
  // The child starts at its parent's place, 10 on x. Half way to the world goal of 12 is 11,
  // whereas the local tween beside it counts from its own zero.
  ExpectNear(child->position(), Vector3(11, 2, 0));
  ExpectNear(other->localPosition(), Vector3(0, 0, 2));
  ExpectNear(other->position(), Vector3(10, 0, 2));
}

TEST_F(TransformTweens, AxisTweensLeaveTheOtherAxesToOthers) {
  Transform* t = MakeTransform();
  Tweens::LocalMoveX(t, 4, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalMoveY(t, -2, 0.5f).SetEase(Ease::Linear);
  Tweens::ScaleZ(t, 3, 1.0f).SetEase(Ease::Linear);
  e.Frame(0.5f);
  ExpectNear(t->localPosition(), Vector3(2, -2, 0));
  ExpectNear(t->localScale(), Vector3(1, 1, 2));
  // The y tween has finished but the x tween is still running. It must write just its own axis, so
  // the 7 and 1 set here have to outlast the next frame.
  t->SetLocalPosition(Vector3(t->localPosition().x, 7, 1));  // moved by game code meanwhile
  e.Frame(0.5f);
  ExpectNear(t->localPosition(), Vector3(4, 7, 1));
}

TEST_F(TransformTweens, ScalesUniformly) {
  Transform* t = MakeTransform();
  t->SetLocalScale(Vector3::zero);
  Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutBack);
  e.Frame(0.2f);
  // Half way, OutBack stands at about 1.09, above the goal of 1.
  EXPECT_GT(t->localScale().x, 1.0f);  // the pop overshoots half way through
  EXPECT_EQ(t->localScale().x, t->localScale().z);
  e.Frame(0.2f);
  ExpectNear(t->localScale(), Vector3::one);
}

// One turn about y, with the angle expected half way through it, which is where the short and the
// long way differ.
struct TurnCase {
  float from, to;
  RotateMode mode;
  float halfWay;  // local y angle half way, in degrees, 0..360
};

TEST_F(TransformTweens, EulerTurnsTakeTheShortWayUnlessToldOtherwise) {
  // Fast picks the smaller turn: 0 to 270 is -90, so half way is -45, or 315. FastBeyond360 takes
  // the numbers as given: 540 is one and a half turns, half way at 270.
  const TurnCase cases[] = {
      {350, 10, RotateMode::Fast, 0},   // through 0, not back round through 180
      {0, 270, RotateMode::Fast, 315},  // -90 is shorter than +270
      {0, 270, RotateMode::FastBeyond360, 135},
      {0, 540, RotateMode::FastBeyond360, 270},
  };
  for (const TurnCase& c : cases) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles(Vector3(0, c.from, 0));
    Tweens::LocalRotate(t, Vector3(0, c.to, 0), 1.0f, c.mode).SetEase(Ease::Linear);
    e.Frame(0.5f);
    const float y = t->localEulerAngles().y;
    EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f), c.halfWay, 1e-2f) << c.from << " to " << c.to;
  }
}

TEST_F(TransformTweens, RecoilKicksUpAndComesBackToLevel) {
  Transform* recoil = MakeTransform();
  Sequence kick = Tweens::CreateSequence();
  // Neither step sets an ease, which does not matter because the checks fall on the ends of the
  // steps. The second starts from the -6 degrees the first has reached.
  kick.Append(Tweens::LocalRotate(recoil, Vector3(-6, 0, 0), 0.1f))
      .Append(Tweens::LocalRotate(recoil, Vector3::zero, 0.5f));
  e.Frame(0.1f);
  // The angle may read back as 354 instead of -6, so the signed difference from 0 is compared.
  EXPECT_NEAR(Mathf::DeltaAngle(0, recoil->localEulerAngles().x), -6, 1e-3f);
  e.Frame(0.5f);
  EXPECT_LT(Quaternion::Angle(recoil->localRotation(), Quaternion::identity), 1e-2f);
}

TEST_F(TransformTweens, QuaternionAndLookAtTurnsEndWhereAsked) {
  Transform* t = MakeTransform();
  const Quaternion goal = Quaternion::Euler(0, 170, 0);
  Tweens::RotateQuaternion(t, goal, 1.0f).SetEase(Ease::Linear);
  e.Frame(0.5f);
  // Half of 170 degrees. Comparing the angle between rotations avoids reading Euler angles back.
  EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity), 85, 0.05f);
  e.Frame(0.5f);
  EXPECT_LT(Quaternion::Angle(t->rotation(), goal), 1e-2f);

  Transform* boss = MakeTransform("boss");
  boss->SetPosition(Vector3(0, 5, 0));
  Tweens::LookAt(boss, Vector3(10, 5, 0), 0.7f);
  e.Run(0.7f);
  // The goal is at the same height, straight along x, so the boss must end facing right without
  // any tilt.
  ExpectNear(boss->forward(), Vector3::right);
}

TEST_F(TransformTweens, PathRunsFromWhereTheTransformStandsThroughItsPoints) {
  Transform* missile = MakeTransform("missile");
  missile->SetPosition(Vector3(0, 2, 0));
  const std::vector<Vector3> points{{4, 6, 10}, {8, 3, 20}, {10, 0, 30}};
  const Vector3 target = points.back();
  PathOptions options;
  options.type = PathType::CatmullRom;
  options.lookAt = target;
  bool arrived = false;
  Tweens::Path(missile, points, 3.5f, options).SetEase(Ease::InQuad).OnComplete([&] { arrived = true; });
  std::vector<Vector3> flight;
  // 210 frames of 1/60 s make up the 3.5 s flight.
  for (int i = 0; i < 210; ++i) {
    e.Frame();
    flight.push_back(missile->position());
    // Checked until arrival: at the target itself the direction to it has no length and cannot be
    // normalised.
    if (!arrived) ExpectNear(missile->forward(), (target - missile->position()).normalized(), 1e-3f);
  }
  EXPECT_TRUE(arrived);
  ExpectNear(missile->position(), target);
  // Frames do not land exactly on the inner points, so the nearest sample of the flight is taken.
  // The last point is left out because the position was already compared with it.
  for (const Vector3& p : {points[0], points[1]}) {
    float closest = Mathf::Infinity;
    for (const Vector3& q : flight) closest = std::min(closest, Vector3::Distance(p, q));
    EXPECT_LT(closest, 0.5f);  // within one frame's travel
  }
}

TEST_F(TransformTweens, LocalPathsUseTheParentsSpace) {
  Transform* parent = MakeTransform("parent");
  parent->SetPosition(Vector3(100, 0, 0));
  Transform* child = GameObject::Create("child", parent)->transform();
  const std::vector<Vector3> points{{0, 2, 0}, {0, 2, 2}};
  PathOptions options;
  options.local = true;
  Tweens::Path(child, points, 1.0f, options).SetEase(Ease::Linear);
  e.Frame(0.5f);
  // The path starts at the child's own place and has two legs of length 2, so half the time brings
  // it to the corner.
  ExpectNear(child->localPosition(), Vector3(0, 2, 0));
  e.Frame(0.5f);
  // In world space the parent's 100 on x is added to the last local point.
  ExpectNear(child->position(), Vector3(100, 2, 2));
}

TEST_F(TransformTweens, ShakesStayWithinTheirStrengthAndComeBack) {
  Transform* view = MakeTransform();
  view->SetLocalPosition(Vector3(1, 2, 3));
  view->SetLocalEulerAngles(Vector3(0, 30, 0));
  Tweens::ShakePosition(view, 0.5f, Vector3(0.3f, 0.2f, 0));
  Tweens::ShakeRotation(view, 0.5f, Vector3(0, 0, 5));
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    e.Frame();
    // Offsets are taken from the starting pose, so the bounds are the strengths themselves; the
    // axis with strength 0 must not move at all.
    const Vector3 offset = view->localPosition() - Vector3(1, 2, 3);
    EXPECT_LE(std::fabs(offset.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(offset.y), 0.2f + 1e-5f);
    EXPECT_NEAR(offset.z, 0, 1e-5f);
    EXPECT_LE(std::fabs(Mathf::DeltaAngle(0, view->localEulerAngles().z)), 5 + 1e-3f);
    // Without this a shake that never moved would pass every bound. The squared limit of 1e-4 asks
    // for an offset of more than 0.01 at least once.
    moved = moved || offset.sqrMagnitude() > 1e-4f;
  }
  EXPECT_TRUE(moved);
  // After 30 frames the half second is over and the view must be back where it started, with its
  // 30 degrees about y intact.
  ExpectNear(view->localPosition(), Vector3(1, 2, 3));
  ExpectNear(view->localEulerAngles(), Vector3(0, 30, 0), 1e-3f);
}

}  // namespace
}  // namespace engine::testing
