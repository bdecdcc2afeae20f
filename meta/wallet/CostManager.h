#pragma once
// Every change of the wallet's gold and diamonds, the gold collected in the
// running battle and the gold-per-second rate the idle rewards are scaled by.
// Each change of the wallet sends "MAIN_VIEW_REFRESH". The wallet itself lives
// in GameGlobalData and is loaded and saved with the other progress.

#include <string>

#include "core/framework/Singleton.h"

class CostManager : public Singleton<CostManager> {
 public:
  // Running fractional diamond total: rewards fly in fractional shares and the
  // balance is this total rounded, so the counter ends exactly on the reward.
  double tempDiamond = 0;
  double battleGold = 0;  // gold collected in the running battle

  // Copies the diamond balance; call once the wallet is loaded.
  void Init();

  void AddCoin(double count);
  // Takes floor(count); callers check the balance first (nothing is clamped).
  void CostCoin(float count, const std::string& path);
  // The balance becomes the running total in single precision, rounded half to even.
  void AddDiamond(double count);
  // An overspend leaves 0 diamonds.
  void CostDiamond(int count, const std::string& path);

  // Adds to the battle's gold (it does not replace it).
  void SetBattleGold(double gold);
  double GetCurBattleGold() const;
  void ResetBattleGold();

  // Gold per second of the idle rewards: a quarter of the current level's gold every 30 s.
  float GetSecGold() const;

 private:
  friend class Singleton<CostManager>;
  CostManager() = default;
};
