/*
 * Checks the shape of built paths: which points they pass, how long they are and how evenly a
 * distance maps to a position. Each test calls Build and then asks PointAt for positions, giving a
 * distance along the path in world units and not a fraction of it. The curve tests share one set
 * of points that bends in all three dimensions.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

const std::vector<Vector3> kPoints{{0, 0, 0}, {2, 3, 0}, {5, -1, 2}, {6, 0, 6}, {9, 4, 4}};

// The least distance from `point` to the path sampled densely.
float ClosestApproach(const TweenPath& path, const Vector3& point) {
  float best = Mathf::Infinity;
  constexpr int kSteps = 4000;
  for (int i = 0; i <= kSteps; ++i) {
    // Sampling can only overstate the true distance, so a small result proves that the path comes
    // close. Both ends are among the samples.
    best = std::min(best, Vector3::Distance(path.PointAt(path.length() * i / kSteps), point));
  }
  return best;
}

TEST(TweenPath, CatmullRomPassesThroughEveryPoint) {
  TweenPath path;
  path.Build(kPoints, PathType::CatmullRom, 10);
  for (const Vector3& p : kPoints) EXPECT_LT(ClosestApproach(path, p), 0.01f) << p.x << "," << p.y << "," << p.z;
  EXPECT_LT(Vector3::Distance(path.PointAt(0), kPoints.front()), 1e-5f);
  EXPECT_LT(Vector3::Distance(path.PointAt(path.length()), kPoints.back()), 1e-5f);
}

TEST(TweenPath, CatmullRomBendsWhereALinearPathCuts) {
  TweenPath curve, line;
  curve.Build(kPoints, PathType::CatmullRom, 10);
  line.Build(kPoints, PathType::Linear, 10);
  EXPECT_GT(curve.length(), line.length());
  // Half way along the first segment the curve has left the straight line.
  const Vector3 chordMiddle = (kPoints[0] + kPoints[1]) * 0.5f;
  // The first segment is sqrt(4 + 9), about 3.61, long. Half of that lands on its middle, (1, 1.5,
  // 0).
  EXPECT_LT(Vector3::Distance(line.PointAt(Vector3::Distance(kPoints[0], kPoints[1]) * 0.5f), chordMiddle), 1e-5f);
  EXPECT_GT(ClosestApproach(curve, chordMiddle), 0.05f);
}

TEST(TweenPath, EqualDistancesAreEqualStepsAlongTheCurve) {
  TweenPath path;
  path.Build(kPoints, PathType::CatmullRom, 20);
  constexpr int kSteps = 50;
  const float step = path.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    // A chord is never longer than the arc it spans, so bends make it slightly shorter than the
    // step. The 5% tolerance leaves room for that.
    const float chord = Vector3::Distance(path.PointAt(step * i), path.PointAt(step * (i + 1)));
    EXPECT_NEAR(chord, step, step * 0.05f) << i;
  }
}

TEST(TweenPath, LinearPathMovesAtAnEvenSpeedAcrossSegments) {
  TweenPath path;
  const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  path.Build(points, PathType::Linear, 10);
  EXPECT_FLOAT_EQ(path.length(), 4);
  EXPECT_EQ(path.PointAt(0.5f), Vector3(0.5f, 0, 0));
  // One unit uses up the first segment and the other goes one of three units up the second.
  EXPECT_EQ(path.PointAt(2), Vector3(1, 1, 0));
  EXPECT_EQ(path.PointAt(10), Vector3(1, 3, 0));  // clamped to the end
}

TEST(TweenPath, DegeneratePathsStayPut) {
  TweenPath path;
  path.Build({}, PathType::CatmullRom, 10);
  // A path without points has no place of its own, so it answers with zero.
  EXPECT_EQ(path.PointAt(1), Vector3::zero);
  const std::vector<Vector3> same{{1, 2, 3}, {1, 2, 3}};
  // Equal points give a segment of no length, where a plain division by the length would yield
  // NaN.
  path.Build(same, PathType::CatmullRom, 10);
  EXPECT_EQ(path.length(), 0);
  EXPECT_EQ(path.PointAt(1), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
