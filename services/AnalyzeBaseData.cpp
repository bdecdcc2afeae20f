/*
 * Keeps counters that other code raises one step at a time. StartBattle resets the battle's
 * figures, while Init and SaveDB move the four stored values between memory and the preferences;
 * the counts since launch are not stored.
 */
#include "services/AnalyzeBaseData.h"

#include "core/data/GamePrefsHelper.h"
#include "core/framework/GameUtils.h"

void AnalyzeBaseData::Init() {
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  failTimesToCare = prefs.GetFailTimesToCare();
  winTimesToCare = prefs.GetWinTimesToCare();
  totalAds = prefs.GetTotalAds();
  totalIntAds = prefs.GetTotalIntAds();
}

// Writes the same four values that Init reads, so a new stored figure needs a line in both.
// Running it before Init would overwrite the saved values with the ones in memory.
void AnalyzeBaseData::SaveDB() {
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetFailTimesToCare(failTimesToCare);
  prefs.SetWinTimesToCare(winTimesToCare);
  prefs.SetTotalAds(totalAds);
  prefs.SetTotalIntAds(totalIntAds);
}

void AnalyzeBaseData::StartBattle(int enemys, int _weaponUseId) {
  runTimes = 0;
  reloadTimes = 0;
  exchangeTimes = 0;
  reviveType = 0;
  curKillEnemys = 0;
  hurtDic.clear();
  totalEnemys = enemys;
  weaponUseId = _weaponUseId;
  battleTime = static_cast<int>(GameUtils::GetCurrentTimeStamp());
  ++battleTimes;
}

void AnalyzeBaseData::EndBattle(bool isWin) { hurtDic.clear(); }

int AnalyzeBaseData::GetCurBattleTime() const { return static_cast<int>(GameUtils::GetCurrentTime()) - battleTime; }

void AnalyzeBaseData::AddBattleHurt(int enemyId, int hurt) {
  // A linear search keeps the entries in order of first hit, which GetMaxHurtEnemy relies on for
  // ties.
  for (auto& [kind, damage] : hurtDic) {
    if (kind == enemyId) {
      damage += hurt;
      return;
    }
  }
  hurtDic.emplace_back(enemyId, hurt);
}

int AnalyzeBaseData::GetMaxHurtEnemy() const {
  int bestKind = 0;
  int bestDamage = 0;
  for (const auto& [kind, damage] : hurtDic) {
    // The zero test admits the first entry whatever its damage; after that only a larger figure
    // wins. Damages 30, 50, 50 give the second kind.
    if (bestDamage == 0 || bestDamage < damage) {
      bestKind = kind;
      bestDamage = damage;
    }
  }
  return bestKind;
}

void AnalyzeBaseData::AddRunTimes() { ++runTimes; }

void AnalyzeBaseData::AddReloadTimes() { ++reloadTimes; }

void AnalyzeBaseData::AddExchangeTimes() { ++exchangeTimes; }

void AnalyzeBaseData::SetRevive(int rType) { reviveType = rType; }

void AnalyzeBaseData::AddCurKillEnemys() { ++curKillEnemys; }

// Multiplying first keeps the integer division useful: 7 of 9 gives 700 / 9 = 77, where 7 / 9
// would give 0.
int AnalyzeBaseData::GetKillRate() const { return totalEnemys == 0 ? 0 : curKillEnemys * 100 / totalEnemys; }

void AnalyzeBaseData::SetCareFailTimes(bool temp) { failTimesToCare = temp ? failTimesToCare + 1 : 0; }

void AnalyzeBaseData::SetCareWinTimes(bool temp) { winTimesToCare = temp ? winTimesToCare + 1 : 0; }

void AnalyzeBaseData::AddTotalAds() {
  ++totalAds;
  // This is the count AdsManager::CanShowVideoAds compares with the cap.
  ++todayTotalAds;
}

void AnalyzeBaseData::AddTotalIntAds() {
  ++totalIntAds;
  ++todayTotalIntAds;
}
