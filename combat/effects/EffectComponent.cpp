/*
 * Counts a showing in unscaled time, so it runs out even while game time is stopped.
 */
#include "combat/effects/EffectComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void EffectComponent::OnPlay() { isDirty = true; }

void EffectComponent::OnClear() {
  isDirty = false;
  _timer = 0;
  gameObject()->SetActive(false);
}

void EffectComponent::OnAwake() { _tran = transform(); }

void EffectComponent::Update() {
  if (duration < 0) return;
  _timer += engine::Time::unscaledDeltaTime;
  if (_timer < duration) return;
  // Runs before OnClear, so a handler that replays this same effect has that undone.
  if (_onComplete) _onComplete(this);
  OnClear();
}
