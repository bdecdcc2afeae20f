#pragma once
// Named one-shot timers of the running battle, on scaled game time: paused and
// resumed with the battle and all cancelled when it is left. Adding a name
// again cancels its old timer, so at most one timer of a name is pending. A
// fired timer stays in the table until a cancel removes its name.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"

class TimerBattleManager : public Singleton<TimerBattleManager> {
 public:
  void AddTimer(const std::string& str, float time, std::function<void()> action);
  // A name not in the table does nothing.
  void CancelOneTimer(const std::string& str);
  void PauseAllTimer();
  void ResumeAllTimer();
  // Cancels every timer and empties the table.
  void CancelAllTimer();
  // Whether a timer of the name is in the table and has not fired or been cancelled.
  bool IsPending(const std::string& str) const;

  const std::unordered_map<std::string, std::shared_ptr<Timer>>& timerBattleDic() const { return _timerBattleDic; }

 private:
  friend class Singleton<TimerBattleManager>;
  TimerBattleManager() = default;

  std::unordered_map<std::string, std::shared_ptr<Timer>> _timerBattleDic;
};
