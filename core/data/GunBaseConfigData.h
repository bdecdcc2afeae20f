#pragma once
// A gun's shot interval and bullet speed as the battle reads them: the debug
// screen's overrides when set (above 0), else the gun row's values.

#include <functional>

#include "core/data/records/GunConfigStruct.h"
#include "core/framework/Singleton.h"

// The debug screen's combat overrides; 0 means no override.
struct GunTuningOverrides {
  float interval = 0;  // seconds between shots
  int speed = 0;       // bullet speed
};

class GunBaseConfigData : public Singleton<GunBaseConfigData> {
 public:
  using OverrideSource = std::function<GunTuningOverrides()>;
  // The debug screen installs where its overrides are read; until then there are none.
  void InstallOverrides(OverrideSource source);

  float GetShootTime(const GunConfigStruct& gun) const;
  float GetBulletSpeed(const GunConfigStruct& gun) const;

 private:
  friend class Singleton<GunBaseConfigData>;
  GunBaseConfigData() = default;

  GunTuningOverrides Overrides() const;

  OverrideSource _overrides;
};
