#pragma once
// Which level row a battle uses, and the chapters' level lists.
//
// While the unlocked level is below the number of rows N, a battle uses the
// row of the selected level. Once every row is unlocked, every battle uses
// row N - tempIndex, tempIndex drawn from 1 to 10 on first need and kept
// until the progression unlocks a level (it sets tempIndex back to -1).
// LevelEnemyConfig rows go with the LevelConfig rows of the same index.
//
// A selected level outside 1..N, a table shorter than the index and an empty
// table are logged and answered with the nearest row (or an empty one).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/records/LevelConfigStruct.h"
#include "core/data/records/LevelEnemyConfigStruct.h"
#include "core/framework/Singleton.h"

// The player's progress as the level rules read it.
struct LevelProgress {
  int unlockedLv = 1;   // highest unlocked level, never above the number of rows
  int curSelectLv = 1;  // level chosen for the coming or running battle
};

class LevelConfigManager : public Singleton<LevelConfigManager> {
 public:
  static constexpr int kDrawnRows = 10;  // the rows played once every level is unlocked

  using ProgressSource = std::function<LevelProgress()>;
  // The level progression installs where the levels come from; until then a
  // fresh player is assumed (level 1 unlocked and selected).
  void InstallProgress(ProgressSource source);

  // Builds sceneDic from the LevelConfig rows; call once the tables are in.
  void Init();
  // The level numbers of a chapter in table order; a chapter without levels is logged.
  std::vector<int> GetScensLevel(int chapterId) const;

  const LevelConfigStruct& GetLvConfig();
  const LevelEnemyConfigStruct& GetLvEnemyConfig();
  bool IsBossLevel();
  float GetAttackBuff();
  // Row lv - 1 while lv is at most N, else the drawn row.
  const LevelConfigStruct& GetSelectLvConfig(int lv);

  std::map<int, std::vector<int>> sceneDic;  // chapter id -> level numbers
  int tempIndex = -1;                        // -1 until drawn, then 1..10

 private:
  friend class Singleton<LevelConfigManager>;
  LevelConfigManager() = default;

  // The LevelConfig index of the coming or running battle.
  int BattleRowIndex();
  int DrawnRowIndex();
  // Logs a problem once until a different one comes up, so per-shot readers do not flood the log.
  void ReportOnce(const std::string& message);

  ProgressSource _progress;
  std::string _lastReport;
};
