/*
 * Turns a gun's config record into label texts and bar targets, then animates three images toward
 * them. Rifles and sniper rifles use different scales, so `Of` picks the divisors by ShootType
 * before `FillBars` reads the results.
 */
#include "combat_screens/GunStats.h"

#include "core/data/LanguageConfig.h"
#include "core/framework/IntCast.h"
#include "core/framework/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

GunStats GunStats::Of(const GunConfigStruct& gun) {
  GunStats s;
  const float attack = static_cast<float>(gun.Attack);
  // A rifle with Magazine 30 and HitRate 800 gets fills of 0.3 and 0.8; a sniper rifle with
  // Magazine 5 and lens 8 gets 0.5 and 0.25.
  if (gun.ShootType == kRifle) {
    s.accuracyLabel = LanguageConfig::WeaponShop_accuracy;
    s.accuracyValue = NumberText::Shortest(static_cast<float>(gun.HitRate));
    s.damageFill = attack * 0.5f;
    s.clipFill = static_cast<float>(gun.Magazine) / 100;
    s.accuracyFill = static_cast<float>(gun.HitRate) / 1000;
  } else {
    float lens = static_cast<float>(gun.SniperLensShow);
    s.accuracyLabel = LanguageConfig::WeaponShop_sniperMagnification;
    s.accuracyValue = "x" + NumberText::Shortest(lens);
    s.damageFill = attack / 15;
    s.clipFill = static_cast<float>(gun.Magazine) / 10;
    s.accuracyFill = lens * 0.03125f;
  }
  s.damageValue = "+" + std::to_string(IntCast::Ceil(attack * 100.0f)) + "%";
  s.clipValue = std::to_string(gun.Magazine);
  return s;
}

void GunStats::FillBars(engine::Image* damage, engine::Image* clip, engine::Image* accuracy) const {
  for (auto [bar, target] : {std::pair{damage, damageFill}, std::pair{clip, clipFill}, std::pair{accuracy, accuracyFill}}) {
    // A fill still running from an earlier call would overwrite the reset to 0.
    engine::Tweens::Kill(bar);
    bar->SetFillAmount(0);
    engine::Tweens::FillAmount(bar, target, kFillSeconds).SetEase(engine::Ease::Linear);
  }
}
