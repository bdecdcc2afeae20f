#pragma once
// A hit-point bar over an enemy or the player. It fills to the share of hit
// points and hides itself `time` seconds after its last update; the player's
// bar blinks its warning colour while below 40 %.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ShowHpSlider : public engine::Behaviour {
 public:
  static constexpr float kLowShare = 0.4f;
  static constexpr float kBlinkTime = 0.3f;

  // Enemy bar: fill to curhp / maxHp and hide `time` seconds from now.
  void SetHpSlider(engine::Transform* enemy, int curhp, int maxHp);
  // Player bar: as SetHpSlider, but stays up while `isNotime`, and blinks when low.
  void PlayerShow(engine::Transform* player, int curhp, int maxHp, bool isNotime);
  // Stops the hide timer and the blink.
  void Reset();
  bool IsBlinking() const { return tween.IsActive(); }

  engine::Ref<engine::RectTransform> rectTran;
  engine::Ref<engine::Image> img_hpSlider;
  std::shared_ptr<Timer> timer;
  float time = 2;
  engine::Ref<engine::Image> im_color;
  engine::Tween tween;
  bool isNoTime = false;

  void Reflect(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override { Reset(); }

 private:
  // Fills the bar and answers the share; an empty bar for a target without hit points.
  float Fill(int curhp, int maxHp);
  void StopBlink();
};
