/*
 * Turns the player's progress into a zero-based row index and hands out references to the table
 * rows. BattleRowIndex chooses for the battle getters and passes on to DrawnRowIndex once the
 * unlocked level reaches the table's size, while GetSelectLvConfig takes its level from the
 * caller. Both routes share tempIndex, so they agree on the drawn row until it is reset. Init has
 * to run before GetScensLevel can find a chapter.
 */
#include "core/data/LevelConfigManager.h"

#include <algorithm>

#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace {

template <class T>
const T& RowOrEmpty(const std::vector<T>& rows, int index) {
  // The static outlives the call, so the returned reference stays valid. Callers bring the index
  // into range first, as only the empty table is caught here.
  static const T empty{};
  return rows.empty() ? empty : rows[static_cast<std::size_t>(index)];
}

}  // namespace

void LevelConfigManager::InstallProgress(ProgressSource source) { _progress = std::move(source); }

void LevelConfigManager::Init() {
  // Without the clear, a second Init would append every chapter's levels again.
  sceneDic.clear();
  for (const auto& row : GameJson::LevelConfigJson) sceneDic[row.ChapterId].push_back(row.LevelID);
}

std::vector<int> LevelConfigManager::GetScensLevel(int chapterId) const {
  auto it = sceneDic.find(chapterId);
  if (it != sceneDic.end()) return it->second;
  engine::Debug::LogError("Scene is null:" + std::to_string(chapterId));
  return {};
}

const LevelConfigStruct& LevelConfigManager::GetLvConfig() {
  return RowOrEmpty(GameJson::LevelConfigJson, BattleRowIndex());
}

const LevelEnemyConfigStruct& LevelConfigManager::GetLvEnemyConfig() {
  const auto& rows = GameJson::LevelEnemyConfigJson;
  int index = BattleRowIndex();
  if (rows.empty()) {
    ReportOnce("LevelConfigManager: the LevelEnemyConfig table is empty");
  } else if (index >= static_cast<int>(rows.size())) {
    ReportOnce("LevelConfigManager: LevelEnemyConfig has no row " + std::to_string(index + 1) + "; using its last row");
    // With 60 level rows and 58 enemy rows, index 59 becomes 57.
    index = static_cast<int>(rows.size()) - 1;
  }
  return RowOrEmpty(rows, index);
}

bool LevelConfigManager::IsBossLevel() { return GetLvConfig().IsBoss != 0; }

float LevelConfigManager::GetAttackBuff() { return static_cast<float>(GetLvConfig().attackRate); }

const LevelConfigStruct& LevelConfigManager::GetSelectLvConfig(int lv) {
  const auto& rows = GameJson::LevelConfigJson;
  if (lv < 1) {
    ReportOnce("LevelConfigManager: level " + std::to_string(lv) + " has no row; using level 1");
    lv = 1;
  }
  if (lv > static_cast<int>(rows.size())) return RowOrEmpty(rows, DrawnRowIndex());
  return rows[static_cast<std::size_t>(lv - 1)];
}

int LevelConfigManager::BattleRowIndex() {
  int count = static_cast<int>(GameJson::LevelConfigJson.size());
  LevelProgress progress = _progress ? _progress() : LevelProgress{};
  // With 60 rows, unlockedLv 60 already switches to the drawn row, whatever level is selected.
  if (progress.unlockedLv >= count) return DrawnRowIndex();
  if (progress.curSelectLv < 1 || progress.curSelectLv > count) {
    int clamped = std::clamp(progress.curSelectLv, 1, count);
    ReportOnce("LevelConfigManager: selected level " + std::to_string(progress.curSelectLv) + " is outside 1.." +
               std::to_string(count) + "; using level " + std::to_string(clamped));
    return clamped - 1;
  }
  return progress.curSelectLv - 1;
}

int LevelConfigManager::DrawnRowIndex() {
  int count = static_cast<int>(GameJson::LevelConfigJson.size());
  if (count == 0) {
    ReportOnce("LevelConfigManager: the LevelConfig table is empty");
    return 0;
  }
  if (tempIndex == -1) tempIndex = engine::Random::Range(1, kDrawnRows + 1);
  // With 60 rows a draw of 1 gives index 59, the last row, and a draw of 10 gives 50. With 4 rows
  // a draw of 7 gives -3, which is raised to 0 below.
  int index = count - tempIndex;
  if (index < 0) {
    ReportOnce("LevelConfigManager: LevelConfig has " + std::to_string(count) + " rows, fewer than " +
               std::to_string(kDrawnRows) + "; using its first row");
    index = 0;
  }
  return index;
}

void LevelConfigManager::ReportOnce(const std::string& message) {
  // Only the latest message is remembered, so two problems that alternate are logged each time.
  if (message == _lastReport) return;
  _lastReport = message;
  engine::Debug::LogError(message);
}
