#pragma once
// The running battle's figures, a few counts of this run and four stored
// totals. The analytics events report them, and the ad pacing, the trial
// weapons and the no-ads offer decide by some of them, so they are live game
// state. The stored totals are read at start-up and written when the game saves.

#include <utility>
#include <vector>

#include "core/framework/Singleton.h"

class AnalyzeBaseData : public Singleton<AnalyzeBaseData> {
 public:
  int battleTime = 0;       // start of the battle, whole seconds of Unix time
  int battleTimes = 0;      // battles started since launch
  int failTimesToCare = 0;  // stored "careFailTimes": losses counted toward the difficulty assist
  int winTimesToCare = 0;   // stored "careWinTimes"
  // Damage each enemy kind (its table EnemyID) dealt to the player this battle, in the order of first hits.
  std::vector<std::pair<int, int>> hurtDic;
  int runTimes = 0;          // battle: uses of the HUD's hide button
  int reloadTimes = 0;       // battle: manual reloads
  int exchangeTimes = 0;     // battle: weapon changes
  int reviveType = 0;        // battle: 0 not revived, 1 by video, 2 with diamonds
  int totalEnemys = 0;       // battle: planned enemies
  int curKillEnemys = 0;     // battle: enemies killed so far
  int weaponUseId = 0;       // battle: weapon id given at its start
  int totalAds = 0;          // stored "totalAds": rewarded videos completed, ever
  int totalIntAds = 0;       // stored "totalIntAds": interstitials shown, ever
  int todayTotalAds = 0;     // rewarded videos completed since launch
  int todayTotalIntAds = 0;  // interstitials shown since launch

  void Init();
  void SaveDB();

  // Opens a battle's figures. The damage table starts empty too: a battle left
  // through the pause screen never reached the result that clears it.
  void StartBattle(int enemys, int _weaponUseId);
  // Empties the damage table; called after the loss report has read it.
  void EndBattle(bool isWin);
  int GetCurBattleTime() const;  // seconds since the battle started

  void AddBattleHurt(int enemyId, int hurt);
  // The kind that dealt the most damage (ties: the earlier); 0 for none.
  int GetMaxHurtEnemy() const;
  void AddRunTimes();
  void AddReloadTimes();
  void AddExchangeTimes();
  void SetRevive(int rType);
  void AddCurKillEnemys();
  int GetKillRate() const;           // percent of the planned enemies killed, 0 with none planned
  void SetCareFailTimes(bool temp);  // true counts one more, false resets
  void SetCareWinTimes(bool temp);
  void AddTotalAds();
  void AddTotalIntAds();

 private:
  friend class Singleton<AnalyzeBaseData>;
  AnalyzeBaseData() = default;
};
