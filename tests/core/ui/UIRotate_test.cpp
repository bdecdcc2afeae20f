/*
 * Checks a component that spins its object about chosen axes. The angle is worked out from the
 * game clock on each frame and not added up, so the tests can compute it from Time::time and it
 * stands still when the clock does.
 */
#include "core/ui/UIRotate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

struct AxisCase {
  bool x, y, z;
};

class Spin : public ::testing::TestWithParam<AxisCase> {};

TEST_P(Spin, TurnsEachEnabledAxisByGameTimeTimesTheSpeedInRadians) {
  engine::testing::EngineFixture e;
  auto* spin = engine::GameObject::Create("loading")->AddComponent<UIRotate>();
  spin->m_x = GetParam().x;
  spin->m_y = GetParam().y;
  spin->m_z = GetParam().z;
  e.Frames(30, 0.01f);
  // The 30 frames alone give 0.3 s x 1.1 = 0.33 radians, about 19 degrees.
  float degrees = engine::Time::time * 1.1f * engine::Mathf::Rad2Deg;
  Vector3 expected(GetParam().x ? degrees : 0, GetParam().y ? degrees : 0, GetParam().z ? degrees : 0);
  engine::Quaternion want = engine::Quaternion::Euler(expected);
  // Compares the angle between two rotations, since different Euler angles can describe the same
  // one.
  EXPECT_NEAR(engine::Quaternion::Angle(spin->transform()->localRotation(), want), 0, 0.01f);
  // Guards the check above, which would also pass if neither rotation had left identity.
  EXPECT_GT(engine::Quaternion::Angle(spin->transform()->localRotation(), engine::Quaternion::identity), 10);
}

INSTANTIATE_TEST_SUITE_P(Axes, Spin,
                         ::testing::Values(AxisCase{false, false, true}, AxisCase{true, false, false},
                                           AxisCase{false, true, true}));

TEST(UIRotate, TurnsOnlyOnceStartedAndStandsWhileTheGameIsStopped) {
  engine::testing::EngineFixture e;
  auto* spin = engine::GameObject::Create("loading")->AddComponent<UIRotate>();
  EXPECT_FALSE(spin->IsTurn);
  e.Frame();
  // Turning is switched on by the first frame, not by adding the component.
  EXPECT_TRUE(spin->IsTurn);
  engine::Quaternion before = spin->transform()->localRotation();
  engine::Time::timeScale = 0;
  e.Frames(10);
  engine::Time::timeScale = 1;
  EXPECT_NEAR(engine::Quaternion::Angle(spin->transform()->localRotation(), before), 0, 1e-3f);
}

}  // namespace
