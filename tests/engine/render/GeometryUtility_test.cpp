/*
 * Checks the six planes taken from a camera's view and the test of axis-aligned boxes against
 * them. The planes are worked out from the camera's settings and transform at the time of the
 * call, so each test sets up the camera first and then asks for them.
 */
#include "engine/render/GeometryUtility.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/VectorMatchers.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Near;

class FrustumTest : public ::testing::Test {
 protected:
  FrustumTest() {
    Screen::Set(1080, 1920);
    camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;  // at distance 10 the view spans x -5.625..5.625, y -10..10
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100;
  }
  EngineFixture e;
  Camera* camera;
};

TEST_F(FrustumTest, PlanesFaceInwardInTheUsualOrder) {
  auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
  // The left edge runs along (-0.5625, 0, 1); this normal is perpendicular to it and points into
  // the view.
  EXPECT_TRUE(Near(planes[0].normal, Vector3(1, 0, 0.5625f).normalized()));   // left
  EXPECT_TRUE(Near(planes[1].normal, Vector3(-1, 0, 0.5625f).normalized()));  // right
  EXPECT_TRUE(Near(planes[2].normal, Vector3(0, 1, 1).normalized()));         // bottom
  EXPECT_TRUE(Near(planes[3].normal, Vector3(0, -1, 1).normalized()));        // top
  EXPECT_TRUE(Near(planes[4].normal, {0, 0, 1}));                             // near
  // A point on a plane satisfies normal · point + distance = 0, so the near plane at z = 0.3 has
  // distance -0.3, and the far plane, whose normal is reversed, has +100.
  EXPECT_NEAR(planes[4].distance, -0.3f, 1e-4f);
  EXPECT_TRUE(Near(planes[5].normal, {0, 0, -1}));  // far
  EXPECT_NEAR(planes[5].distance, 100, 1e-2f);
}

TEST_F(FrustumTest, BoxTestKeepsWhatTouchesTheView) {
  struct Case {
    Vector3 center;
    bool visible;
  };
  const std::vector<Case> cases{
      {{0, 0, 10}, true},   {{0, 0, -5}, false},     // behind
      {{0, 0, 200}, false}, {{0, 0, 100.4f}, true},  // beyond the far plane; reaching back over it
      {{20, 0, 10}, false}, {{6, 0, 10}, true},      // off to the right; overlapping the right edge
      {{0, 12, 10}, false}, {{0, 10.4f, 10}, true},  // above; overlapping the top edge
      {{0, 0, 0.1f}, true},                          // across the near plane
  };
  auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
  for (const Case& c : cases) {
    // The boxes are 1 unit wide, so they reach 0.5 from the centre. The one at x = 6 starts at
    // 5.5, inside the edge at 5.625, and the one at z = 100.4 starts at 99.9, just before the far
    // plane.
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, {1, 1, 1})), c.visible)
        << c.center.x << ", " << c.center.y << ", " << c.center.z;
  }
}

TEST_F(FrustumTest, OrthographicFrustumIsABoxFollowingTheCamera) {
  camera->orthographic = true;
  camera->orthographicSize = 9;
  // A square target makes half the width 9 as well; the portrait screen would narrow it to about
  // 5.06 and lose the first box.
  camera->targetTexture = RenderTexture::GetTemporary(1024, 1024);
  camera->transform()->SetPosition({0, 50, 0});
  camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking down
  auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
  // The near sides of this box are 7.9 from the axis, inside 9, while a box centred at 9.6 begins
  // at 9.1, outside.
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({8.4f, 0, -8.4f}, {1, 1, 1})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({9.6f, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 9.6f}, {1, 1, 1})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 51, 0}, {1, 1, 1})));  // behind the camera
}

}  // namespace
}  // namespace engine
