#pragma once
// The difficulty assist. While the battle is on the highest unlocked level, a
// run of wins makes enemies a little tougher, deadlier and more accurate and a
// run of losses the reverse; the effect grows from its threshold up to six in
// a row. From unlocked level 6 on it also sends an enemy to an open spot when
// its shots have come far apart or it has kept to covered spots. It holds no
// state: every answer is read from the level progress at the call.

#include <vector>

#include "combat/enemies/BarrierType.h"
#include "core/framework/Singleton.h"

class CareManager : public Singleton<CareManager> {
 public:
  static constexpr int winTimesToCare = 3;
  static constexpr int failTimesToCare = 2;
  static constexpr int kStreakCap = 6;
  static constexpr int kOpenSpotLevel = 6;

  enum Mode { kNoCare = 0, kCareWin = 1, kCareFail = 2 };

  bool IsCareLvWin() const;
  bool IsCareLvFail() const;
  // Callers take the win factor on kCareWin and the loss factor otherwise.
  int CareWinOrFail() const;
  float CareEnemyFireWin() const;
  float CareEnemyFireFail() const;
  float CareEnemyHpWin() const;
  float CareEnemyHpFail() const;
  float CareEnemyHitRateWin(float oldRate) const;
  float CareEnemyHitRateFail(float oldRate) const;
  // The cover kind of an enemy's next cover point.
  BarrierType CareNewBarrierTypeByOne(const std::vector<BarrierType>& oldBarrierTypeList,
                                      const std::vector<int>& shootTimeList, BarrierType barrierType) const;
  // Whether the enemy should take an open spot next; both lists oldest first.
  bool CheckCareNewBarrierTypeByOne(const std::vector<BarrierType>& oldBarrierTypeList,
                                    const std::vector<int>& shootTimeList) const;

 private:
  friend class Singleton<CareManager>;
  CareManager() = default;

  // The grown part of a streak: min(n, 6) - 1.
  static int Growth(int streak);
  static bool Coin();
};
