/*
 * Checks that a positive debug override replaces a gun's shoot time or bullet speed, each
 * independently of the other, and that otherwise the row's value stands. Overrides reach the
 * singleton as a callback, which each table case installs and TearDown removes.
 */
#include "core/data/GunBaseConfigData.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct OverrideCase {
  GunTuningOverrides overrides;
  float shootTime;
  float bulletSpeed;
};
void PrintTo(const OverrideCase& c, std::ostream* os) {
  *os << "interval " << c.overrides.interval << ", speed " << c.overrides.speed;
}

class GunTuning : public ::testing::TestWithParam<OverrideCase> {
 protected:
  // The singleton outlives the test, so a callback left installed would reach later tests.
  void TearDown() override { GunBaseConfigData::Instance().InstallOverrides(nullptr); }
};

TEST_P(GunTuning, OverridesAboveZeroReplaceTheRow) {
  GunConfigStruct gun;
  gun.ShootTime = 0.12;
  gun.BulletSpeed = 450;
  GunTuningOverrides overrides = GetParam().overrides;
  auto& tuning = GunBaseConfigData::Instance();
  tuning.InstallOverrides([=] { return overrides; });
  EXPECT_FLOAT_EQ(tuning.GetShootTime(gun), GetParam().shootTime);
  EXPECT_FLOAT_EQ(tuning.GetBulletSpeed(gun), GetParam().bulletSpeed);
}

// Zero and negative both mean no override: {0, 300} keeps 0.12 and changes just the speed.
INSTANTIATE_TEST_SUITE_P(Table, GunTuning,
                         ::testing::Values(OverrideCase{{0, 0}, 0.12f, 450},  // no override
                                           OverrideCase{{0, 300}, 0.12f, 300}, OverrideCase{{0.05f, 0}, 0.05f, 450},
                                           OverrideCase{{-1, -5}, 0.12f, 450}));

TEST(GunTuningDefault, WithoutTheDebugScreenTheRowStands) {
  GunConfigStruct gun;
  gun.ShootTime = 1.4;
  gun.BulletSpeed = 500;
  EXPECT_FLOAT_EQ(GunBaseConfigData::Instance().GetShootTime(gun), 1.4f);
  EXPECT_FLOAT_EQ(GunBaseConfigData::Instance().GetBulletSpeed(gun), 500);
}

}  // namespace
