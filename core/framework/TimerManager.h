#pragma once
// The one component that advances every Timer, once per frame: timers
// registered since the last update join first (so one registered from a
// callback waits for the next frame), then every timer updates in
// registration order, then the done ones are dropped.

#include <memory>
#include <vector>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"

class Timer::TimerManager : public engine::Behaviour {
 public:
  void RegisterTimer(std::shared_ptr<Timer> timer);
  // Running and queued timers.
  std::size_t timerCount() const { return _timers.size() + _timersToAdd.size(); }

  void Update() override;

 private:
  std::vector<std::shared_ptr<Timer>> _timers;
  std::vector<std::shared_ptr<Timer>> _timersToAdd;
};
