#include "meta/levels/LevelManager.h"

#include <algorithm>

#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LevelConfigManager.h"
#include "engine/core/Debug.h"
#include "meta/StoredValues.h"
#include "services/AnalyzeBaseData.h"

LevelManager::LevelManager() { InstallProgress(); }

void LevelManager::InitDB() {
  const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  LV = StoredValues::Int("GameLevelID", prefs.GetLevelID(), 1, 1);
  failTimes = StoredValues::Int("failedTimes", prefs.GetFailedTimes(), 0, 0);
  winTimes = StoredValues::Int("winTimes", prefs.GetWinTimes(), 0, 0);
  _loaded = true;
  InstallProgress();
}

void LevelManager::SaveDB() {
  if (!_loaded) {
    engine::Debug::LogWarning("LevelManager.SaveDB before InitDB: the stored progress is kept");
    return;
  }
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetLevelID(LV);
  prefs.SetFailedTimes(failTimes);
  prefs.SetWinTimes(winTimes);
}

int LevelManager::GetLv() const { return std::min(LV, static_cast<int>(GameJson::LevelConfigJson.size())); }

void LevelManager::SetCurSelectLv(int lv) {
  curSelectLv = lv;
  if (lv == LV) isChallengeNewLv = true;
}

int LevelManager::GetCurSelectLv() const { return curSelectLv; }

bool LevelManager::IsChallengeNewLv() const { return isChallengeNewLv; }

void LevelManager::SetChallengeNewLv(bool isNew) { isChallengeNewLv = isNew; }

int LevelManager::GetWinTimes() const { return winTimes; }

int LevelManager::GetFailTimes() const { return failTimes; }

void LevelManager::SetLV() {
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
  if (isWin) {
    failTimes = 0;
    ++winTimes;
    analyze.SetCareFailTimes(false);
  } else {
    ++failTimes;
    winTimes = 0;
    analyze.SetCareWinTimes(false);
  }
}

void LevelManager::InstallProgress() const {
  LevelConfigManager::Instance().InstallProgress([this] { return LevelProgress{GetLv(), curSelectLv}; });
}
