/*
 * Picks between an override and the gun row's own value, asking the installed source again on each
 * call.
 */
#include "core/data/GunBaseConfigData.h"

void GunBaseConfigData::InstallOverrides(OverrideSource source) { _overrides = std::move(source); }

// With no source installed both values are 0, so the gun row decides.
GunTuningOverrides GunBaseConfigData::Overrides() const { return _overrides ? _overrides() : GunTuningOverrides{}; }

float GunBaseConfigData::GetShootTime(const GunConfigStruct& gun) const {
  float interval = Overrides().interval;
  // An override of 0.2 wins over the row; 0 or less leaves the row's ShootTime.
  return interval > 0 ? interval : static_cast<float>(gun.ShootTime);
}

float GunBaseConfigData::GetBulletSpeed(const GunConfigStruct& gun) const {
  int speed = Overrides().speed;
  return speed > 0 ? static_cast<float>(speed) : static_cast<float>(gun.BulletSpeed);
}
