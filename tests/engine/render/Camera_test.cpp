/*
 * Checks how a camera converts points between world, viewport and screen space, and the pixel
 * rectangle, rays and matrices that must agree with those conversions. A test sets fields or the
 * transform of one camera, then compares with values worked out by hand or converts there and
 * back. Viewport x and y run from 0 to 1 across the view, screen x and y are pixels, and z in both
 * is the depth in front of the camera. The pixel size comes from the screen set in the fixture
 * until a target texture replaces it.
 */
#include "engine/render/Camera.h"

#include <vector>

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "support/EngineFixture.h"
#include "support/VectorMatchers.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::Near;

// A 1080 x 1920 portrait screen (aspect 0.5625) and a camera at the origin
// looking along +Z. With a 90 degree field of view, a point at distance d is
// on the top edge at height d and on the right edge at 0.5625 d.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Screen::Set(1080, 1920);
    camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;
  }
  EngineFixture e;
  Camera* camera;
};

// The same point in three spaces, so each row can be checked in both directions.
struct Conversion {
  Vector3 world, viewport, screen;
};

TEST_F(CameraTest, PerspectiveConversionsMatchHandComputedPoints) {
  // In the third row half the view width at depth 10 is 5.625, so x = -2.8125 lies halfway to the
  // left edge: viewport 0.25, pixel 270. In the fourth, half the width at depth 4 is 2.25, so x =
  // 1 gives about 0.722, which is pixel 780.
  const std::vector<Conversion> cases{
      {{0, 0, 10}, {0.5f, 0.5f, 10}, {540, 960, 10}},
      {{5.625f, 10, 10}, {1, 1, 10}, {1080, 1920, 10}},
      {{-2.8125f, -5, 10}, {0.25f, 0.25f, 10}, {270, 480, 10}},
      {{1, 2, 4}, {0.5f + 1 / (4 * 0.5625f) * 0.5f, 0.75f, 4}, {540 + 1080 / (8 * 0.5625f), 1440, 4}},
  };
  for (const Conversion& c : cases) {
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(c.world), c.viewport));
    // Pixel values reach the thousands, where float rounding is larger, so the tolerance is wider.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(c.viewport), c.world));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world));
  }
}

TEST_F(CameraTest, PlacedAndTurnedCameraSeesInItsOwnFrame) {
  // Turned 90 degrees right: forward is +X, right is -Z.
  camera->transform()->SetPosition({1, 2, 3});
  camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // Ten units along +X from the camera is straight ahead, so the point is in the centre at depth
  // 10.
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}));
  // Right is -Z here: 5.625 less in z and 10 more in y reach the top right corner.
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({11, 12, 3 - 5.625f}), {1, 1, 10}));
  EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0, 0, 10}), {11, -8, 3 + 5.625f}));
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnItsPartOfTheScreen) {
  camera->rect = Rect(0.5f, 0, 0.5f, 1);  // right half: 540 x 1920 pixels, aspect 0.28125
  EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 1920));
  EXPECT_FLOAT_EQ(camera->aspect(), 0.28125f);
  // The centre of the right half is 540 + 270 = 810, not the centre of the screen.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {810, 960, 10}));
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({2.8125f, 0, 10}), {1080, 960, 10}));
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({2.8125f, 0, 10}), {1, 0.5f, 10}));
  // Screen pixels are measured against the camera's own part, so x = 540 is its left edge; the
  // depth passes through unchanged.
  EXPECT_TRUE(Near(camera->ScreenToViewportPoint({540, 1920, 3}), {0, 1, 3}));
}

TEST_F(CameraTest, ViewportRectPastTheScreenIsCutAtItsEdges) {
  // Starts left of the screen and ends at exactly 1, so cutting the overhang leaves the full
  // screen.
  camera->rect = Rect(-0.005f, 0, 1.005f, 1);
  EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 1080, 1920));
  // Position and size add up to 1 on both axes, so the right and top edges must meet the screen's
  // edges while the left inset stays at 48.6 pixels.
  camera->rect = Rect(0.045f, 0.02f, 0.955f, 0.98f);
  Rect pixels = camera->pixelRect();
  EXPECT_FLOAT_EQ(pixels.x, 0.045f * 1080);
  EXPECT_FLOAT_EQ(pixels.xMax(), 1080);
  EXPECT_FLOAT_EQ(pixels.yMax(), 1920);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  camera->orthographic = true;
  camera->orthographicSize = 5;  // 10 units high, 5.625 wide
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({2.8125f, 5, 3}), {1, 1, 3}));
  // A quarter of the 10-unit height below the centre is 960 - 480 = 480 pixels. The depth of 7 has
  // no effect on x and y, unlike in perspective.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, -2.5f, 7}), {540, 480, 7}));
  EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0, 0, 1}), {-2.8125f, -5, 1}));
}

TEST_F(CameraTest, RoundTripsReturnThePoint) {
  struct Setup {
    bool orthographic;
    Rect rect;
    Vector3 position, euler;
  };
  const std::vector<Setup> setups{
      {false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
      {false, {0.1f, 0.2f, 0.5f, 0.6f}, {3, -1, 7}, {20, 135, 10}},
      {true, {0, 0, 1, 1}, {-4, 2, 0}, {-30, 45, 0}},
      {true, {0.25f, 0, 0.5f, 1}, {0, 10, -5}, {90, 0, 0}},
  };
  // Given in the camera's own frame with positive z, so they lie in front of it in every setup,
  // and z is the depth to expect. Some, such as the third in perspective, fall outside the view:
  // conversion must not clamp them.
  const std::vector<Vector3> points{{0, 0, 5}, {1.5f, -2, 12}, {-3, 4, 0.5f}, {10, 10, 40}};
  for (const Setup& s : setups) {
    camera->orthographic = s.orthographic;
    camera->rect = s.rect;
    camera->transform()->SetPosition(s.position);
    camera->transform()->SetRotation(Quaternion::Euler(s.euler));
    for (const Vector3& local : points) {
      Vector3 world = camera->transform()->TransformPoint(local);
      EXPECT_TRUE(Near(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f));
      EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f));
      EXPECT_NEAR(camera->WorldToViewportPoint(world).z, local.z, 1e-4f);
    }
  }
}

TEST_F(CameraTest, ViewportPointAtDepthZeroIsTheCameraPosition) {
  camera->transform()->SetPosition({4, 5, 6});
  // In perspective all lines of sight meet at the camera, so at depth 0 the viewport x and y make
  // no difference.
  EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0.5f, 0.5f, 0}), {4, 5, 6}));
  EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0.9f, 0.1f, 0}), {4, 5, 6}));
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndRunThroughThePoint) {
  camera->nearClipPlane = 0.5f;
  // The z of the given point is ignored: 99 here still yields an origin on the near plane.
  Ray centre = camera->ScreenPointToRay({540, 960, 99});
  EXPECT_TRUE(Near(centre.origin, {0, 0, 0.5f}));
  EXPECT_TRUE(Near(centre.direction, {0, 0, 1}));
  Ray corner = camera->ScreenPointToRay({1080, 1920, 0});
  // At the near distance of 0.5 half the view height is 0.5 and half the width 0.28125.
  EXPECT_TRUE(Near(corner.origin, {0.28125f, 0.5f, 0.5f}));
  EXPECT_TRUE(Near(corner.direction, Vector3(0.5625f, 1, 1).normalized()));
  // Going 30 along a unit direction adds less than 30 to the depth: the length of (0.5625, 1, 1)
  // is about 1.522, so the gain is about 19.7 on top of the near distance.
  EXPECT_TRUE(
      Near(camera->WorldToViewportPoint(corner.GetPoint(30)), {1, 1, 0.5f + 30 / Vector3(0.5625f, 1, 1).magnitude()}));

  camera->orthographic = true;
  camera->orthographicSize = 2;
  // Bottom right of a view 4 high and 2.25 wide. Orthographic rays are parallel, so only the
  // origin moves with the point.
  Ray parallel = camera->ViewportPointToRay({1, 0, 0});
  EXPECT_TRUE(Near(parallel.origin, {1.125f, -2, 0.5f}));
  EXPECT_TRUE(Near(parallel.direction, {0, 0, 1}));
}

TEST_F(CameraTest, TargetTextureSetsThePixelSize) {
  camera->targetTexture = RenderTexture::GetTemporary(1024, 512);
  EXPECT_EQ(camera->pixelWidth(), 1024);
  EXPECT_EQ(camera->pixelHeight(), 512);
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
  // With an aspect of 2, half the width at depth 10 is 20 and half the height 10, so this point is
  // the top right corner of the texture.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({20, 10, 10}), {1024, 512, 10}, 1e-3f));
  // A set aspect overrides the one from the pixel size until ResetAspect brings back 1024 / 512 =
  // 2.
  camera->SetAspect(1);
  EXPECT_FLOAT_EQ(camera->aspect(), 1);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
  camera->transform()->SetPosition({2, -1, 3});
  camera->transform()->SetRotation(Quaternion::Euler(15, -40, 5));
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // With column vectors the right-hand matrix is applied first: world to camera, then
    // projection.
    const glm::mat4 toClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const Vector3& local : {Vector3(0.3f, -0.2f, 4), Vector3(-1, 2, 20)}) {
      Vector3 world = camera->transform()->TransformPoint(local);
      glm::vec4 clip = toClip * glm::vec4(glm::vec3(world), 1);
      Vector3 viewport = camera->WorldToViewportPoint(world);
      // Dividing by w gives the range -1 to 1, while viewport values run from 0 to 1, hence the
      // times 2 minus 1.
      EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f);
      EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace engine
