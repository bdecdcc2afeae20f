#pragma once
// The warning over an enemy about to attack: the icon group of the attack's
// kind with countdown rings that fill up to the moment of the attack, then
// the attack icon.

#include <array>
#include <memory>

#include "combat_screens/overlays/HurtWarningType.h"
#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ShowHurtWarning : public engine::Behaviour {
 public:
  static constexpr float kBlinkAlpha = 0.5f;
  static constexpr float kBlinkTime = 0.1f;

  // (Re)starts the warning for an attack `_cdTime` seconds away.
  void StartWarning(float _cdTime, HurtWarningType hurtWarningType);
  // Stops the countdown and the blinks; the visuals stay until the next start.
  void Recycle();

  engine::Ref<engine::RectTransform> rectTran;
  engine::Ref<engine::Image> WarningIcon;
  engine::Ref<engine::Image> CDWarningImage;
  std::shared_ptr<Timer> CDTimer;
  engine::Ref<engine::GameObject> Common;
  engine::Ref<engine::GameObject> Bomb;
  engine::Ref<engine::Image> BombFadeIcon;
  engine::Ref<engine::Image> BombCDWarningImage;
  engine::Ref<engine::GameObject> Cure;
  engine::Ref<engine::Image> CureFadeIcon;
  engine::Ref<engine::Image> CureCDWarningImage;
  engine::Ref<engine::GameObject> Missile;
  engine::Ref<engine::Image> MissileFadeIcon;
  engine::Ref<engine::Image> MissileCDWarningImage;
  engine::Ref<engine::GameObject> Rocket;
  engine::Ref<engine::Image> RocketFadeIcon;
  engine::Ref<engine::Image> RocketCDWarningImage;
  HurtWarningType CurHurtWarningType = HurtWarningType::Normal;

  void Reflect(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override { Recycle(); }
  void OnDestroy() override { Recycle(); }

 private:
  struct IconGroup {
    engine::Image* fadeIcon;
    engine::Image* cdImage;
  };
  // Bomb, Cure, Missile and Rocket: the groups with a blinking icon and a ring of their own.
  std::array<IconGroup, 4> BlinkGroups() const;
  void ShowGroup(HurtWarningType type);
  void Tick(float elapsed, float cdTime);
  void Arrive();
};
