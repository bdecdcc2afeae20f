#pragma once
// The gold pool: a round passes every 6 s of game time and adds 6 s of idle
// gold, up to 80 rounds. The rounds and the gold persist; the timer and the
// pop-up flag live for one run.

#include <memory>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"

class GoldPoolManager : public Singleton<GoldPoolManager> {
 public:
  static constexpr int maxRound = 80;
  static constexpr int roundTime = 6;  // seconds of game time per round

  // Reads "GoldPoolRound" and "curGoldPool".
  void Init();
  // Writes both; nothing before Init has run.
  void SaveDB();

  // Once per run, at the main menu's first initialisation; a full pool starts paused.
  void StartTimer();
  void TimerOut();
  void AddRound();
  // The round's gold; the round that fills the pool adds none.
  void AddCurGoldPool();
  // Empties the pool and starts filling again.
  void CollectReset();

  bool IsMaxRound() const { return curRound == maxRound; }
  float GetRoundProgress() const { return static_cast<float>(curRound) / maxRound; }
  // From a quarter full the claim screen opens instead of collecting at once.
  bool IsShowView() const { return curRound >= maxRound / 4; }
  // Past three quarters, once per collection, the pop-up queue pushes the claim screen.
  bool IsPopView() const { return curRound > maxRound * 3 / 4 && !isPop; }
  void SetPop(bool pop) { isPop = pop; }
  int GetCurTotalGold() const { return curGoldPool; }
  void ResetRound() { curRound = 0; }
  void ResetGold() { curGoldPool = 0; }
  void PauseTimer();
  void ResumeTimer();
  void RestartTimer();

  int curRound = 0;     // rounds since the last collection, 0 to maxRound
  int curGoldPool = 0;  // gold in the pool
  bool isPop = false;   // pushed as a pop-up since the last collection
  std::shared_ptr<Timer> timerRound;

 private:
  friend class Singleton<GoldPoolManager>;
  GoldPoolManager() = default;

  // "MAIN_VIEW_ONLINE" with whether the pool is full.
  void SendFull(bool full) const;

  bool _loaded = false;
};
