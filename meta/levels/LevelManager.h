#pragma once
// The player's progress through the numbered levels: the highest unlocked
// level, the level chosen for the next battle and the win and loss streaks on
// the newest level. The unlocked level can run one past the level table (the
// last row won as the newest level); GetLv never does.
//
// The level rules of LevelConfigManager read the progress from here: the first
// use of this manager (and every InitDB) installs it, so nothing else has to.

#include "core/framework/Singleton.h"

class LevelManager : public Singleton<LevelManager> {
 public:
  int LV = 1;                     // highest unlocked level, stored "GameLevelID"
  int curSelectLv = 0;            // level of the coming or running battle; 0 until one is picked
  int failTimes = 0;              // losses in a row on the newest level, stored "failedTimes"
  int winTimes = 0;               // wins in a row on newest levels, stored "winTimes"
  bool isChallengeNewLv = false;  // the running or last battle is on the newest level

  // Reads the three stored values (damage is logged and reads their defaults).
  void InitDB();
  // Writes them; before InitDB it keeps what is stored.
  void SaveDB();

  // The level the player is working on: LV, never above the number of level rows.
  int GetLv() const;
  // Picks the next battle's level; picking the newest level marks the battle as a new-level challenge.
  void SetCurSelectLv(int lv);
  int GetCurSelectLv() const;
  bool IsChallengeNewLv() const;
  void SetChallengeNewLv(bool isNew);
  int GetWinTimes() const;
  int GetFailTimes() const;

  // After a won battle: winning the newest level unlocks the next one.
  void SetLV();
  // The debug screen's level.
  void SetLVGM(int lv);
  // Streak bookkeeping after a battle on the newest level; other battles change nothing.
  void AddFailTimes(bool isWin);

 private:
  friend class Singleton<LevelManager>;
  LevelManager();

  void InstallProgress() const;

  bool _loaded = false;
};
