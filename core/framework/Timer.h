#pragma once
// Delayed, repeating and per-frame-progress callbacks. A timer runs on the
// engine's scaled game time (it stands still while the time scale is 0), or on
// the real time since start-up when asked. One TimerManager object, made on
// first use and kept across scene loads, advances every timer once per frame.
//
// Register returns a shared handle: the manager and the owner both hold the
// timer, so an owner may keep reading its flags after it is done. A callback
// that throws is logged; the timer counts as fired and the others go on.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"

class Timer {
 public:
  class TimerManager;

  // Queued at once; runs from the manager's next update.
  static std::shared_ptr<Timer> Register(float duration, std::function<void()> onComplete,
                                         std::function<void(float)> onUpdate = nullptr, bool isLooped = false,
                                         bool useRealTime = false, engine::Component* autoDestroyOwner = nullptr);

  // The timer never fires again.
  void Cancel();
  // Time spent paused does not count.
  void Pause();
  void Resume();
  // Starts the current period again from now; a done timer stays done.
  void Restart();

  // Seconds of the current period (the duration once it has run out).
  float GetTimeElapsed() const;

  float duration() const { return _duration; }
  bool isLooped() const { return _isLooped; }
  bool isCompleted() const { return _isCompleted; }
  bool usesRealTime() const { return _usesRealTime; }
  bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
  bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
  bool isOwnerDestroyed() const { return _hasAutoDestroyOwner && _autoDestroyOwner == nullptr; }
  bool isDone() const { return _isCompleted || isCancelled() || isOwnerDestroyed(); }

 private:
  struct Token {};  // lets Register use make_shared with a private constructor

 public:
  Timer(Token, float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate, bool isLooped,
        bool usesRealTime, engine::Component* autoDestroyOwner);

 private:
  void Update();
  float GetWorldTime() const;
  float GetFireTime() const { return _startTime + _duration; }
  static TimerManager& Manager();

  float _duration;
  bool _isLooped;
  bool _isCompleted = false;
  bool _usesRealTime;
  std::function<void()> _onComplete;
  std::function<void(float)> _onUpdate;
  float _startTime;
  float _lastUpdateTime;
  std::optional<float> _timeElapsedBeforeCancel;
  std::optional<float> _timeElapsedBeforePause;
  engine::Ref<engine::Component> _autoDestroyOwner;
  bool _hasAutoDestroyOwner;

  static inline engine::Ref<TimerManager> _manager;
};
