/*
 * Casts spheres and rays at a box, a capsule and a triangle, and checks each hit against values
 * worked out by hand. A cast returns true and fills the CastHit, or returns false for a miss. The
 * last test walks a table of points through ClosestPointOnTriangle.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

const Vector3 kUnitBox(1, 1, 1);

TEST(ShapeGeometry, SphereCastReachesABoxCornerOnTheDiagonal) {
  const Vector3 direction = Vector3(-1, -1, -1).normalized();
  CastHit hit;
  ASSERT_TRUE(CastAgainstBox(Vector3(5, 5, 5), direction, 0.5f, 100, kUnitBox, hit));
  EXPECT_VEC3_NEAR(hit.point, kUnitBox, 1e-4);
  EXPECT_VEC3_NEAR(hit.normal, -direction, 1e-4);
  // The centre would travel |(4, 4, 4)|, about 6.93, to the corner and stops one radius short, at
  // about 6.43.
  EXPECT_NEAR(hit.distance, (Vector3(4, 4, 4)).magnitude() - 0.5f, 1e-4);
}

TEST(ShapeGeometry, SphereCastPastACornerMissesWhereTheGrownBoxWouldHit) {
  // Inside the box grown by the radius, outside the rounded corner.
  CastHit hit;
  // The path runs 0.45 outside both faces, 0.45 * sqrt(2) = 0.64 from the corner's edge and beyond
  // the 0.5 radius; at 0.3 it is 0.42 and touches.
  EXPECT_FALSE(CastAgainstBox(Vector3(1.45f, 1.45f, -5), Vector3::forward, 0.5f, 100, kUnitBox, hit));
  EXPECT_TRUE(CastAgainstBox(Vector3(1.3f, 1.3f, -5), Vector3::forward, 0.5f, 100, kUnitBox, hit));
}

TEST(ShapeGeometry, RayAlongACapsulesAxisHitsItsCap) {
  CastHit hit;
  ASSERT_TRUE(CastAgainstCapsule(Vector3(0, 10, 0), Vector3::down, 0, 100, {0, -1, 0}, {0, 1, 0}, 0.5f, hit));
  // The cap's top is at 1 + 0.5 = 1.5, so a ray from 10 travels 8.5.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-5);
  EXPECT_VEC3_NEAR(hit.normal, Vector3::up, 1e-5);
}

TEST(ShapeGeometry, SphereCastAcrossATriangleEdge) {
  const Vector3 a(0, 0, 0), b(0, 1, 0), c(1, 0, 0);  // front faces -z
  CastHit hit;
  // Passing beside the edge a-b, 0.2 outside it: a 0.3 sphere still catches the edge.
  ASSERT_TRUE(CastAgainstTriangle(Vector3(-0.2f, 0.5f, -5), Vector3::forward, 0.3f, 100, a, b, c, hit));
  EXPECT_VEC3_NEAR(hit.point, Vector3(0, 0.5f, 0), 1e-4);
  // At contact the centre is 0.3 from the edge and 0.2 beside it, so it stops sqrt(0.09 - 0.04) =
  // 0.22 before the plane.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f), 1e-4);
  EXPECT_FALSE(CastAgainstTriangle(Vector3(-0.35f, 0.5f, -5), Vector3::forward, 0.3f, 100, a, b, c, hit));
  // (0.2, 0.2) lies inside the triangle, but this cast comes from behind, and a back face is not
  // hit.
  EXPECT_FALSE(CastAgainstTriangle(Vector3(0.2f, 0.2f, 5), Vector3::back, 0.1f, 100, a, b, c, hit));
}

struct ClosestCase {
  Vector3 point, expected;
};

TEST(ShapeGeometry, ClosestPointOnTriangleInEachRegion) {
  const Vector3 a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
  // Three corners, three edges, then the inside. (2, 2, 5) drops to (2, 2, 0), whose nearest point
  // on the edge b-c is (1, 1, 0).
  const ClosestCase cases[] = {
      {{-1, -1, 1}, a},
      {{3, -1, 0}, b},
      {{-1, 3, 0}, c},
      {{1, -1, 0}, {1, 0, 0}},
      {{-1, 1, 0}, {0, 1, 0}},
      {{2, 2, 5}, {1, 1, 0}},
      {{0.5f, 0.5f, 3}, {0.5f, 0.5f, 0}},
  };
  for (const ClosestCase& test : cases) {
    EXPECT_VEC3_NEAR(ClosestPointOnTriangle(test.point, a, b, c), test.expected, 1e-5);
  }
}

}  // namespace
}  // namespace engine
