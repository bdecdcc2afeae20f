/*
 * Runs the marker's show cycle on one image. ShowWeakness restarts it with a fade-in and a timer,
 * the timer starts the fade-out, and the end of that fade gives the part back to ShowHpManager.
 * Recycle cuts the cycle short without telling the manager.
 */
#include "combat/enemies/BossWeaknessComponent.h"

#include "combat_screens/overlays/ShowHpManager.h"
#include "core/framework/PluginExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void BossWeaknessComponent::Awake() { SetAlpha(0); }

// The timer and the fade-out callback hold a bare `this`, so both must be stopped before the
// object goes.
void BossWeaknessComponent::OnDestroy() { Recycle(); }

void BossWeaknessComponent::ShowWeakness(engine::Transform* part) {
  _part = part;
  StopTweens();
  SetAlpha(0);
  if (img_weak) engine::Tweens::Fade(img_weak.get(), 1, kFadeSeconds);
  PluginExtensions::CancelGracefully(timer);
  // `time` counts from the start of the fade-in: with 2 s the marker is fully visible at 0.2,
  // starts fading at 2 and is handed back at 2.2.
  timer = Timer::Register(
      time, [this] {
        if (!img_weak) return;
        engine::Tweens::Fade(img_weak.get(), 0, kFadeSeconds).OnComplete([this] {
          ShowHpManager::Instance().RecycleWeak(_part.get());
        });
      },
      nullptr, false, false, this);
}

void BossWeaknessComponent::Recycle() {
  PluginExtensions::CancelGracefully(timer);
  StopTweens();
}

void BossWeaknessComponent::SetAlpha(float alpha) {
  if (!img_weak) return;
  engine::Color color = img_weak->color();
  color.a = alpha;
  img_weak->SetColor(color);
}

void BossWeaknessComponent::StopTweens() {
  if (img_weak) engine::Tweens::Kill(img_weak.get());
}
