#include "combat_screens/continue/CountDownComponent.h"

#include "engine/core/Time.h"

void CountDownComponent::Play(double time) {
  durationTime = time;
  _curTime = time;
  isPause = false;
}

void CountDownComponent::Stop() {
  isPause = true;
  _time = 0;
}

void CountDownComponent::Update() {
  if (isPause) return;
  float seconds = isScale ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
  if (isDuration) {
    _time += seconds;
    // The excess of a long frame is dropped: one tick per frame at most.
    if (_time >= duration && _curTime >= 0) {
      _time = 0;
      _curTime -= duration;
      Report();
    }
    return;
  }
  _curTime -= seconds;
  Report();
  if (_curTime < 0) isPause = true;
}
