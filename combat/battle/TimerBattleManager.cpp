/*
 * Keeps one Timer per name in a table that AddTimer fills and the cancel calls empty, while pause
 * and resume walk all of it. Fired timers remain there, so IsPending has to ask the timer itself.
 */
#include "combat/battle/TimerBattleManager.h"

#include <utility>

void TimerBattleManager::AddTimer(const std::string& str, float time, std::function<void()> action) {
  // Indexing inserts an empty pointer for a new name, hence the null test; the reference lets the
  // new timer overwrite the slot.
  std::shared_ptr<Timer>& entry = _timerBattleDic[str];
  if (entry) entry->Cancel();
  entry = Timer::Register(time, std::move(action));
}

void TimerBattleManager::CancelOneTimer(const std::string& str) {
  auto found = _timerBattleDic.find(str);
  if (found == _timerBattleDic.end()) return;
  found->second->Cancel();
  _timerBattleDic.erase(found);
}

void TimerBattleManager::PauseAllTimer() {
  for (auto& [name, timer] : _timerBattleDic) timer->Pause();
}

void TimerBattleManager::ResumeAllTimer() {
  for (auto& [name, timer] : _timerBattleDic) timer->Resume();
}

void TimerBattleManager::CancelAllTimer() {
  for (auto& [name, timer] : _timerBattleDic) timer->Cancel();
  _timerBattleDic.clear();
}

bool TimerBattleManager::IsPending(const std::string& str) const {
  const auto found = _timerBattleDic.find(str);
  return found != _timerBattleDic.end() && !found->second->isDone();
}
