#pragma once
// The HUD marker over a weak point of the boss helicopter: it fades in, stays
// `time` seconds, fades out and hands itself back to the hit-point overlay
// manager, which pools it and keeps it over its part.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class BossWeaknessComponent : public engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  // Shows the marker for `part` again from the start.
  void ShowWeakness(engine::Transform* part);
  // Stops the showing; the marker stays where it is until shown again.
  void Recycle();

  void Awake() override;
  void OnDestroy() override;

  void Reflect(engine::Fields& f) override {
    f("rectTran", rectTran);
    f("img_weak", img_weak);
    f("time", time);
  }

  engine::Ref<engine::RectTransform> rectTran;
  engine::Ref<engine::Image> img_weak;
  std::shared_ptr<Timer> timer;
  float time = 2;  // seconds of game time the marker stays

 private:
  void SetAlpha(float alpha);
  void StopTweens();

  engine::Ref<engine::Transform> _part;
};
