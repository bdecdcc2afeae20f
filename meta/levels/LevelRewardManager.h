#pragma once
// The level reward table: level n's gold is row n - 1's FirstWinGold, and it
// is the unit in which battle coins, exchanges and idle and daily rewards are
// measured. A level without a row is logged once and takes the nearest row
// (an empty table gives 0 gold).

#include <string>

#include "core/data/records/LvRewardStruct.h"
#include "core/framework/Singleton.h"

class LevelRewardManager : public Singleton<LevelRewardManager> {
 public:
  const LvRewardStruct& GetLvRewardConfig(int lv) const;
  // The selected level's gold (the result screen).
  double GetAllReward() const;
  // The current progress' gold, LevelManager::GetLv()'s.
  double GetNewLvReward() const;
  // The gold of one killed enemy: the selected level's gold shared by its
  // planned enemies; 0 while none are planned.
  double GetOneReward() const;

 private:
  friend class Singleton<LevelRewardManager>;
  LevelRewardManager() = default;

  void ReportOnce(const std::string& message) const;

  mutable std::string _lastReport;
};
