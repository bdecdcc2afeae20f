/*
 * Drives the flash from one countdown, destroyTime: init loads it, and Update runs it down and
 * keeps obj active only while it is above zero.
 */
#include "combat/scene/MuzzleFlashes.h"

#include "engine/core/Time.h"

void MuzzleFlashes::init() {
  if (!obj || !gameObject()->activeInHierarchy() || destroyTime > 0) return;
  destroyTime = t;
}

void MuzzleFlashes::OnEnable() {
  if (obj && obj->activeSelf()) obj->SetActive(false);
  destroyTime = 0;
}

void MuzzleFlashes::Update() {
  if (!obj) return;
  destroyTime -= ignScale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
  bool show = destroyTime > 0;
  if (obj->activeSelf() != show) obj->SetActive(show);
}
