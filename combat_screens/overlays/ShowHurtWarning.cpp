#include "combat_screens/overlays/ShowHurtWarning.h"

#include <algorithm>

#include "core/framework/PluginExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetFill(engine::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}
// Stops the icon's blink and shows it opaque white.
void SettleIcon(engine::Image* icon) {
  if (!icon) return;
  engine::Tweens::Kill(icon);
  icon->SetColor(engine::Color::white);
}
}  // namespace

void ShowHurtWarning::Reflect(engine::Fields& f) {
  f("WarningIcon", WarningIcon);
  f("CDWarningImage", CDWarningImage);
  f("Common", Common);
  f("Bomb", Bomb);
  f("BombFadeIcon", BombFadeIcon);
  f("BombCDWarningImage", BombCDWarningImage);
  f("Cure", Cure);
  f("CureFadeIcon", CureFadeIcon);
  f("CureCDWarningImage", CureCDWarningImage);
  f("Missile", Missile);
  f("MissileFadeIcon", MissileFadeIcon);
  f("MissileCDWarningImage", MissileCDWarningImage);
  f("Rocket", Rocket);
  f("RocketFadeIcon", RocketFadeIcon);
  f("RocketCDWarningImage", RocketCDWarningImage);
}

void ShowHurtWarning::Awake() { rectTran = dynamic_cast<engine::RectTransform*>(transform()); }

std::array<ShowHurtWarning::IconGroup, 4> ShowHurtWarning::BlinkGroups() const {
  return {{{BombFadeIcon.get(), BombCDWarningImage.get()},
           {CureFadeIcon.get(), CureCDWarningImage.get()},
           {MissileFadeIcon.get(), MissileCDWarningImage.get()},
           {RocketFadeIcon.get(), RocketCDWarningImage.get()}}};
}

void ShowHurtWarning::ShowGroup(HurtWarningType type) {
  SetShown(Common.get(), type == HurtWarningType::Normal);
  SetShown(Bomb.get(), type == HurtWarningType::Grenader);
  SetShown(Cure.get(), type == HurtWarningType::Cure);
  SetShown(Missile.get(), type == HurtWarningType::Missile);
  SetShown(Rocket.get(), type == HurtWarningType::MissileRoket);
}

void ShowHurtWarning::StartWarning(float _cdTime, HurtWarningType hurtWarningType) {
  CurHurtWarningType = hurtWarningType;
  ShowGroup(hurtWarningType);
  for (const IconGroup& group : BlinkGroups()) {
    if (group.fadeIcon) {
      SettleIcon(group.fadeIcon);
      engine::Tweens::Fade(group.fadeIcon, kBlinkAlpha, kBlinkTime).SetLoops(-1, engine::LoopType::Yoyo);
    }
    SetFill(group.cdImage, 0);
  }
  if (engine::Image* icon = WarningIcon.get()) icon->gameObject()->SetActive(false);
  if (engine::Image* ring = CDWarningImage.get()) {
    ring->gameObject()->SetActive(true);
    ring->SetFillAmount(0);
  }

  PluginExtensions::CancelGracefully(CDTimer);
  CDTimer = Timer::Register(
      _cdTime, [this] { Arrive(); }, [this, _cdTime](float elapsed) { Tick(elapsed, _cdTime); }, false, false, this);
}

void ShowHurtWarning::Tick(float elapsed, float cdTime) {
  float fill = cdTime > 0 ? std::min(elapsed / cdTime, 1.0f) : 1.0f;
  SetFill(CDWarningImage.get(), fill);
  for (const IconGroup& group : BlinkGroups()) SetFill(group.cdImage, fill);
}

void ShowHurtWarning::Arrive() {
  SetFill(CDWarningImage.get(), 1);
  if (engine::Image* icon = WarningIcon.get()) icon->gameObject()->SetActive(true);
  if (engine::Image* ring = CDWarningImage.get()) ring->gameObject()->SetActive(false);
  for (const IconGroup& group : BlinkGroups()) {
    SettleIcon(group.fadeIcon);
    SetFill(group.cdImage, 1);
  }
}

void ShowHurtWarning::Recycle() {
  PluginExtensions::CancelGracefully(CDTimer);
  for (const IconGroup& group : BlinkGroups()) {
    if (group.fadeIcon) engine::Tweens::Kill(group.fadeIcon);
  }
}
