#include "combat_screens/overlays/ShowHpSlider.h"

#include <algorithm>

#include "combat_screens/overlays/ShowHpManager.h"
#include "core/framework/PluginExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {
void HideColor(engine::Image* image) {
  if (!image) return;
  engine::Tweens::Kill(image);
  engine::Color color = image->color();
  color.a = 0;
  image->SetColor(color);
}
}  // namespace

void ShowHpSlider::Reflect(engine::Fields& f) {
  f("img_hpSlider", img_hpSlider);
  f("time", time);
  f("im_color", im_color);
}

void ShowHpSlider::Awake() { rectTran = dynamic_cast<engine::RectTransform*>(transform()); }

float ShowHpSlider::Fill(int curhp, int maxHp) {
  float share = maxHp > 0 ? std::clamp(static_cast<float>(curhp) / static_cast<float>(maxHp), 0.0f, 1.0f) : 0.0f;
  if (engine::Image* image = img_hpSlider.get()) image->SetFillAmount(share);
  return share;
}

void ShowHpSlider::SetHpSlider(engine::Transform* enemy, int curhp, int maxHp) {
  Fill(curhp, maxHp);
  PluginExtensions::CancelGracefully(timer);
  engine::Ref<engine::Transform> anchor(enemy);
  timer = Timer::Register(
      time,
      [anchor] {
        if (anchor != nullptr) ShowHpManager::Instance().RecycleSlider(anchor.get());
      },
      nullptr, false, false, this);
}

void ShowHpSlider::PlayerShow(engine::Transform* player, int curhp, int maxHp, bool isNotime) {
  float share = Fill(curhp, maxHp);
  isNoTime = isNotime;
  PluginExtensions::CancelGracefully(timer);
  engine::Ref<engine::Transform> anchor(player);
  timer = Timer::Register(
      time,
      [anchor, isNotime] {
        if (!isNotime && anchor != nullptr) ShowHpManager::Instance().RecyclePlayerSlider(anchor.get());
      },
      nullptr, false, false, this);

  if (share >= kLowShare) {
    StopBlink();
    HideColor(im_color.get());
  } else if (!tween.IsActive() && im_color != nullptr) {
    HideColor(im_color.get());
    tween = engine::Tweens::Fade(im_color.get(), 1, kBlinkTime)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void ShowHpSlider::StopBlink() {
  if (tween.IsActive()) tween.Kill();
  tween = {};
}

void ShowHpSlider::Reset() {
  PluginExtensions::CancelAndRelease(timer);
  if (tween.IsActive()) {
    StopBlink();
    HideColor(im_color.get());
  }
}
