#pragma once
// The stats of a gun as the weapon trial and the result screen show them:
// damage, magazine and accuracy (the scope's magnification for a sniper
// rifle), each with a bar that fills to its share in 0.5 s.

#include <string>

#include "core/data/records/GunConfigStruct.h"

namespace engine {
class Image;
}

struct GunStats {
  static constexpr int kRifle = 1;  // ShootType of a rifle; any other is a sniper rifle
  static constexpr float kFillSeconds = 0.5f;

  std::string accuracyLabel;  // WeaponShop_accuracy, or WeaponShop_sniperMagnification
  std::string accuracyValue;  // the hit rate, or "x" and the magnification
  std::string damageValue;    // "+", the damage bonus in percent rounded up, "%"
  std::string clipValue;      // bullets per magazine
  float damageFill = 0;       // bar targets, 0 to 1 (a fill is capped at 1)
  float clipFill = 0;
  float accuracyFill = 0;

  static GunStats Of(const GunConfigStruct& gun);
  // Each bar's tweens killed, emptied, then filled to its target in 0.5 s, linear.
  void FillBars(engine::Image* damage, engine::Image* clip, engine::Image* accuracy) const;
};
