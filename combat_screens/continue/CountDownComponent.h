#pragma once
// A countdown that reports the time left to one listener: in ticks of
// `duration` seconds (tick mode) or every frame (continuous mode), on scaled
// game time or on real time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class CountDownComponent : public engine::Behaviour {
 public:
  float duration = 1;  // seconds per tick
  bool isPause = true;
  bool isScale = true;      // ticks follow scaled game time; real time when false
  bool isDuration = true;   // tick mode; continuous when false
  double durationTime = 0;  // length of the running countdown

  // A countdown of `time` seconds, unpaused; the time toward the next tick is kept.
  void Play(double time);
  // Paused, with no time toward the next tick.
  void Stop();
  void Pause() { isPause = true; }
  void Resume() { isPause = false; }
  // Replaces the listener; it gets the seconds left.
  void AddListener(std::function<void(double)> onUpdate) { _onUpdate = std::move(onUpdate); }

  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("duration", duration);
    f("isPause", isPause);
    f("isScale", isScale);
    f("isDuration", isDuration);
  }

 private:
  void Report() {
    if (_onUpdate) _onUpdate(_curTime);
  }

  float _time = 0;      // toward the next tick
  double _curTime = 0;  // seconds left
  std::function<void(double)> _onUpdate;
};
