#include "core/framework/TimerManager.h"

#include <algorithm>
#include <utility>

void Timer::TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) { _timersToAdd.push_back(std::move(timer)); }

void Timer::TimerManager::Update() {
  if (!_timersToAdd.empty()) {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
  }
  // Callbacks only queue new timers and flag old ones, so the list holds still while it is walked.
  for (const std::shared_ptr<Timer>& timer : _timers) timer->Update();
  std::erase_if(_timers, [](const std::shared_ptr<Timer>& timer) { return timer->isDone(); });
}
