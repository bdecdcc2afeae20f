/*
 * Tracks the unlocked level, the picked level and the streaks on newest levels, and gives
 * LevelConfigManager a callback to read the first two. Picking a level before the battle sets the
 * state that the calls after it depend on: AddFailTimes goes by the new-level mark, and SetLV
 * compares the pick with LV.
 */
#include "meta/levels/LevelManager.h"

#include <algorithm>

#include "combat/battle/CareManager.h"
#include "combat/battle/PlayerBattleOptManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LevelConfigManager.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "meta/upgrades/AttributeManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AnalyzeBaseData.h"

// Installed at construction, so the level rules can read the defaults, level 1 and pick 0, even
// before InitDB.
LevelManager::LevelManager() { InstallProgress(); }

void LevelManager::InitDB() {
  LV = StoredInt::Read("GameLevelID", 1, [](int lv) { return lv >= 1; });
  failTimes = StoredInt::Read("failedTimes", 0, StoredInt::IsCount);
  winTimes = StoredInt::Read("winTimes", 0, StoredInt::IsCount);
  _loaded = true;
  InstallProgress();
}

void LevelManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "LevelManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetLevelID(LV);
  prefs.SetFailedTimes(failTimes);
  prefs.SetWinTimes(winTimes);
}

// With 50 rows and LV at 51 after the last win, this gives 50; an empty table gives 0.
int LevelManager::GetLv() const { return std::min(LV, static_cast<int>(GameJson::LevelConfigJson.size())); }

void LevelManager::SetCurSelectLv(int lv) {
  curSelectLv = lv;
  // The mark is only set here; picking an older level leaves it as it was, and
  // SetChallengeNewLv(false) clears it.
  if (lv == LV) isChallengeNewLv = true;
}

int LevelManager::GetCurSelectLv() const { return curSelectLv; }

bool LevelManager::IsChallengeNewLv() const { return isChallengeNewLv; }

void LevelManager::SetChallengeNewLv(bool isNew) { isChallengeNewLv = isNew; }

int LevelManager::GetWinTimes() const { return winTimes; }

int LevelManager::GetFailTimes() const { return failTimes; }

void LevelManager::SetLV() {
  // Winning an older level again unlocks nothing: with LV 8 a win on 5 keeps 8, and a win on 8
  // makes it 9.
  if (LV != curSelectLv) return;
  LV = curSelectLv + 1;
  // Past the end of the table the next battle draws a new row among the last ones.
  LevelConfigManager& levels = LevelConfigManager::Instance();
  if (levels.tempIndex != -1) levels.tempIndex = -1;
}

void LevelManager::SetLVGM(int lv) { LV = lv; }

void LevelManager::AddFailTimes(bool isWin) {
  if (!isChallengeNewLv) return;
  AnalyzeBaseData& analyze = AnalyzeBaseData::Instance();
  const CareManager& care = CareManager::Instance();
  if (isWin) {
    // A win ends the loss streak and a loss ends the win streak, so after either at least one of
    // the two counters is 0.
    failTimes = 0;
    ++winTimes;
    analyze.SetCareFailTimes(false);
    if (care.IsCareLvWin()) analyze.SetCareWinTimes(true);
  } else {
    ++failTimes;
    winTimes = 0;
    analyze.SetCareWinTimes(false);
    if (care.IsCareLvFail()) analyze.SetCareFailTimes(true);
    // Holds from the second loss in a row on, so the third and later ones clean the run times
    // again.
    if (failTimes >= 2) PlayerBattleOptManager::Instance().CleanTotalRunTimes();
  }
  // The early return above keeps battles without the new-level mark out of these two tallies as
  // well.
  AttributeManager::Instance().AddRateTimes(isWin);
  WeaponUseManager::Instance().AddTimes(isWin);
}

void LevelManager::InstallProgress() const {
  // The callback reads the members when it is called, so later changes to LV or the pick show
  // without installing again. It holds a plain pointer to this manager, which has to outlive it.
  LevelConfigManager::Instance().InstallProgress([this] { return LevelProgress{GetLv(), curSelectLv}; });
}
