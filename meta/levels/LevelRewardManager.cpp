/*
 * Turns a level number into gold by looking up one reward row, falling back to the table's ends
 * instead of failing. The gold getters differ in the level they pass: the selected one for the
 * result screen and for kills, the current progress for the new level.
 */
#include "meta/levels/LevelRewardManager.h"

#include "combat/enemies/EnemyManager.h"
#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "meta/levels/LevelManager.h"

const LvRewardStruct& LevelRewardManager::GetLvRewardConfig(int lv) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const LvRewardStruct none{};
  const auto& rows = GameJson::LvRewardConfigJson;
  if (rows.empty()) {
    ReportOnce("LevelRewardManager: the LvRewardConfig table is empty; level gold is 0");
    return none;
  }
  int last = static_cast<int>(rows.size());
  if (lv >= 1 && lv <= last) return rows[static_cast<std::size_t>(lv - 1)];
  // With 60 rows, level 0 takes row 1's gold and level 75 takes row 60's.
  int nearest = lv < 1 ? 1 : last;
  ReportOnce("LevelRewardManager: LvRewardConfig has no row for level " + std::to_string(lv) + "; using level " +
             std::to_string(nearest) + "'s");
  return rows[static_cast<std::size_t>(nearest - 1)];
}

double LevelRewardManager::GetAllReward() const {
  return GetLvRewardConfig(LevelManager::Instance().curSelectLv).FirstWinGold;
}

double LevelRewardManager::GetNewLvReward() const {
  return GetLvRewardConfig(LevelManager::Instance().GetLv()).FirstWinGold;
}

double LevelRewardManager::GetOneReward() const {
  int planned = EnemyManager::Instance().GetWaveCount();
  if (planned <= 0) {
    // A share of nothing: dividing would turn every later sum of battle gold infinite.
    ReportOnce("LevelRewardManager: the running level plans no enemies; one enemy's gold is 0");
    return 0;
  }
  return GetAllReward() / static_cast<float>(planned);
}

void LevelRewardManager::ReportOnce(const std::string& message) const {
  // Just the latest message is remembered, so two faults reported in turn are both logged again.
  if (message == _lastReport) return;
  _lastReport = message;
  engine::Debug::LogError(message);
}
