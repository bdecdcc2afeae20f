/*
 * Turns the current win or loss streak into factors for enemy fire, hit points and hit rate, and
 * decides when an enemy should leave cover. The two threshold tests gate every factor, and Growth
 * sets its size. Below a threshold the factors are 1 and a hit rate comes back unchanged, so
 * callers can apply the result without a check.
 */
#include "combat/battle/CareManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"

namespace {

constexpr float kFireWinStep = 0.01f;
constexpr float kFireFailStep = 0.03f;
constexpr float kHpStep = 0.04f;
constexpr float kHitWinStep = 0.02f;
constexpr float kHitFailStep = 0.03f;
constexpr int kLongShotGap = 7;  // seconds between shots beyond which the enemy always moves out
constexpr int kMidShotGap = 4;   // from here to kLongShotGap a coin decides

const LevelManager& Levels() { return LevelManager::Instance(); }

}  // namespace

// Three wins give 2, and six or more give 5. Zero would give -1, so callers test the threshold
// first.
int CareManager::Growth(int streak) { return std::min(streak, kStreakCap) - 1; }

bool CareManager::Coin() { return engine::Random::Range(0, 100) < 50; }

bool CareManager::IsCareLvWin() const { return Levels().isChallengeNewLv && Levels().winTimes >= winTimesToCare; }

bool CareManager::IsCareLvFail() const { return Levels().isChallengeNewLv && Levels().failTimes >= failTimesToCare; }

int CareManager::CareWinOrFail() const {
  // A running win streak decides alone: with two wins the answer is kNoCare, and the losses aren't
  // looked at.
  if (Levels().winTimes > 0) return IsCareLvWin() ? kCareWin : kNoCare;
  if (Levels().failTimes > 0) return IsCareLvFail() ? kCareFail : kNoCare;
  return kNoCare;
}

float CareManager::CareEnemyFireWin() const {
  // 1.02 at three wins, up to 1.05 from six.
  return IsCareLvWin() ? 1 + kFireWinStep * static_cast<float>(Growth(Levels().winTimes)) : 1;
}

float CareManager::CareEnemyFireFail() const {
  // 0.97 at two losses, down to 0.85 from six.
  return IsCareLvFail() ? 1 - kFireFailStep * static_cast<float>(Growth(Levels().failTimes)) : 1;
}

float CareManager::CareEnemyHpWin() const {
  // 1.08 at three wins, up to 1.2 from six.
  return IsCareLvWin() ? 1 + kHpStep * static_cast<float>(Growth(Levels().winTimes)) : 1;
}

float CareManager::CareEnemyHpFail() const {
  // 0.96 at two losses, down to 0.8 from six.
  return IsCareLvFail() ? 1 - kHpStep * static_cast<float>(Growth(Levels().failTimes)) : 1;
}

float CareManager::CareEnemyHitRateWin(float oldRate) const {
  if (!IsCareLvWin()) return oldRate;
  // Added to the rate, not multiplied: 0.5 becomes 0.54 at three wins. The cap keeps 0.95 at six
  // wins from passing 1.
  return std::min(oldRate + kHitWinStep * static_cast<float>(Growth(Levels().winTimes)), 1.0f);
}

float CareManager::CareEnemyHitRateFail(float oldRate) const {
  if (!IsCareLvFail()) return oldRate;
  return oldRate - kHitFailStep * static_cast<float>(Growth(Levels().failTimes));
}

BarrierType CareManager::CareNewBarrierTypeByOne(const std::vector<BarrierType>& oldBarrierTypeList,
                                                 const std::vector<int>& shootTimeList, BarrierType barrierType) const {
  // A player on a losing streak never has cover swapped for an open spot. Otherwise the kind can
  // only change to None, never to another cover.
  if (IsCareLvFail()) return barrierType;
  if (barrierType != BarrierType::None && Levels().GetLv() >= kOpenSpotLevel &&
      CheckCareNewBarrierTypeByOne(oldBarrierTypeList, shootTimeList)) {
    return BarrierType::None;
  }
  return barrierType;
}

bool CareManager::CheckCareNewBarrierTypeByOne(const std::vector<BarrierType>& oldBarrierTypeList,
                                               const std::vector<int>& shootTimeList) const {
  if (!shootTimeList.empty()) {
    int lastGap = shootTimeList.back();
    if (lastGap > kLongShotGap) return true;
    // A lost toss falls through to the cover history, which may toss again: a gap of 5 after a
    // single covered spot gives true about three times in four.
    if (lastGap >= kMidShotGap && Coin()) return true;
  }
  if (oldBarrierTypeList.empty()) return false;
  if (oldBarrierTypeList.size() == 1) return oldBarrierTypeList.back() != BarrierType::None && Coin();
  // At least two entries are left here, so end() - 2 is valid.
  int covered = static_cast<int>(std::count_if(oldBarrierTypeList.end() - 2, oldBarrierTypeList.end(),
                                               [](BarrierType type) { return type != BarrierType::None; }));
  if (covered == 2) return true;
  if (covered == 0) return false;
  // One of the last two was covered. Only when it was the later one does the coin decide; an enemy
  // just back from the open stays with its cover.
  return oldBarrierTypeList.back() != BarrierType::None && Coin();
}
