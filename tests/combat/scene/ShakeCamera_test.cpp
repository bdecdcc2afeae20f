/*
 * Runs a camera shake frame by frame and checks how far the viewport rect moves, when it settles
 * and what a second request does. ShakeRig puts both components on one object and runs a frame, so
 * a shake is requested on a component that has already started.
 */
#include "combat/scene/ShakeCamera.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

struct ShakeRig {
  ShakeRig() {
    engine::GameObject* object = engine::GameObject::Create("MainCamera");
    camera = object->AddComponent<engine::Camera>();
    shake = object->AddComponent<ShakeCamera>();
    e.Frame();  // Start
  }
  engine::testing::EngineFixture e;
  engine::Camera* camera = nullptr;
  ShakeCamera* shake = nullptr;
};

TEST(ShakeCamera, ABombShakeJittersOnItsFirstFrameWithinItsLevelAndEndsFullScreen) {
  ShakeRig r;
  r.shake->shake(10, 0.4f);
  r.e.Frame();
  EXPECT_NE(r.camera->rect.x, 0.0f);  // the first jitter comes at once
  float lowest = 1, highest = -1;
  for (int i = 0; i < 20; ++i) {
    r.e.Frame();
    lowest = std::min(lowest, r.camera->rect.x);
    highest = std::max(highest, r.camera->rect.x);
    // Only the left and bottom edges may move: the right and top stay at 1, so the size changes
    // along with x and y.
    EXPECT_FLOAT_EQ(r.camera->rect.xMax(), 1.0f);
    EXPECT_FLOAT_EQ(r.camera->rect.yMax(), 1.0f);
  }
  EXPECT_GE(lowest, -0.005f);
  EXPECT_LE(highest, 0.045f);
  r.e.Run(0.2f);
  EXPECT_FALSE(r.shake->isshakeCamera);
  EXPECT_EQ(r.camera->rect, (engine::Rect{0, 0, 1, 1}));
}

TEST(ShakeCamera, AHurtShakeDuringABombShakeRestartsItAtItsOwnLevelAndTime) {
  ShakeRig r;
  r.shake->shake(10, 0.4f);
  r.e.Run(0.1f);
  // The new time replaces what was left of the old: the shake is over 0.32 s after the first
  // request, though that one would have lasted until 0.4 s.
  r.shake->shake(3, 0.2f);
  EXPECT_FLOAT_EQ(r.shake->shakeLevel, 3.0f);
  r.e.Run(0.15f);
  EXPECT_TRUE(r.shake->isshakeCamera);
  r.e.Run(0.07f);
  EXPECT_FALSE(r.shake->isshakeCamera);
}

}  // namespace
