#pragma once
// Two lifetime counters of the player's battle habits: cover changes made while
// badly hurt (PlayerManager::IsShowOptTipsByHp; counted up to 11) and weapon switches away from a gun that is no
// sniper rifle. Plain ints of the key-value store.

#include "core/framework/Singleton.h"

class PlayerBattleOptManager : public Singleton<PlayerBattleOptManager> {
 public:
  static constexpr const char* kRunTimesKey = "battleTotalRunTimes";
  static constexpr const char* kSwitchTimesKey = "battleTotalSwitchTimes";
  static constexpr int kMaxCountedRunTimes = 10;  // counting stops once past this

  void Init();
  // Nothing before Init has run.
  void SaveDB();
  void AddTotalRunTimes();
  bool IsRun() const;
  void CleanTotalRunTimes() { totalRunTimes = 0; }
  void AddTotalSwitchTimes();

  int totalRunTimes = 0;
  int totalSwitchTimes = 0;

 private:
  friend class Singleton<PlayerBattleOptManager>;
  PlayerBattleOptManager() = default;

  bool _loaded = false;
};
