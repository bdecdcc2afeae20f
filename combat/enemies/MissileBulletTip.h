#pragma once
// The HUD marker over an incoming rocket: it shrinks from full size to half
// over the rocket's flight time. The hit-point overlay manager pools it and
// keeps it over its rocket.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

class MissileBulletTip : public engine::Behaviour {
 public:
  static constexpr float kEndScale = 0.5f;

  // Restarts the countdown: full size, shrinking to half over `time` seconds of game time.
  void StartWarning(float time);
  // Stops the countdown.
  void Recycle();

  void Reflect(engine::Fields& f) override { f("rectTran", rectTran); }

  engine::Ref<engine::RectTransform> rectTran;
};
