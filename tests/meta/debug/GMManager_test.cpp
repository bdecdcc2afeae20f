/*
 * Checks that the debug overrides for shot interval and bullet speed replace a gun's own values
 * only while positive.
 */
#include "meta/debug/GMManager.h"

#include <gtest/gtest.h>

#include "core/data/GunBaseConfigData.h"

namespace {

TEST(GMManager, OverridesReachEveryGunAndZeroRestoresTheGunsOwn) {
  GunConfigStruct gun;
  gun.ShootTime = 0.3f;
  gun.BulletSpeed = 120;
  GunBaseConfigData& tuning = GunBaseConfigData::Instance();
  GMManager& gm = GMManager::Instance();

  // Each override works alone: {0, 300} keeps the gun's 0.3 interval but gives speed 300, and -1
  // and -5 count as unset, like zero.
  const struct {
    float interval;
    int speed;
    float shootTime, bulletSpeed;
  } cases[] = {
      {0, 0, 0.3f, 120}, {0.05f, 300, 0.05f, 300}, {0, 300, 0.3f, 300}, {0.05f, 0, 0.05f, 120}, {-1, -5, 0.3f, 120}};
  for (const auto& c : cases) {
    gm.interval = c.interval;
    gm.speed = c.speed;
    EXPECT_FLOAT_EQ(tuning.GetShootTime(gun), c.shootTime) << c.interval;
    EXPECT_FLOAT_EQ(tuning.GetBulletSpeed(gun), c.bulletSpeed) << c.speed;
  }
}

}  // namespace
