/*
 * Decides whether an offer is due from the level gates, the time since the last one and what the
 * player owns. A yes from either check also records the row and the time, so ask once and act on
 * the answer: asking again at once gives no. RandomShopId records nothing and draws a row by
 * weight.
 */
#include "meta/shop/ShopManager.h"

#include <vector>

#include "core/app/GameGlobalData.h"
#include "core/framework/GameUtils.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/InAppPayManager.h"

namespace {

constexpr int kWeaponProduct = 3;   // ProductType of a weapon's row
constexpr int kDiamondProduct = 2;  // ProductType of a diamond pack ...
constexpr int kPaidCost = 1;        // ... sold for money

}  // namespace

bool ShopManager::IsShowShopView() {
  if (!LevelOpenFuncManager::Instance().IsOpenBuyShop()) return false;
  const double now = GameUtils::GetCurrentTime();
  if (now - showWeaponTime < kGunInterval) return false;
  // Nothing here clears tempShopId after an offer, which is what limits the gun to one a run.
  if (IsUnlockWeapon_GoldM4A1() || tempShopId == kGunShopId) return false;
  tempShopId = kGunShopId;
  showWeaponTime = now;
  return true;
}

bool ShopManager::IsShowNoAdsView() {
  // Cleared first, so that each early no below leaves 0 and not an older offer's row.
  tempNoadsShopId = 0;
  const double now = GameUtils::GetCurrentTime();
  // After an offer at second 1000, second 1299 is too early and 1300 is due.
  if (!LevelOpenFuncManager::Instance().IsOpenNoads() || now - showNoadsTime < kNoAdsInterval) return false;
  const InAppPayManager& pay = InAppPayManager::Instance();
  // Four interstitials are still too few; the fifth makes the offer possible.
  if (pay.IsHaveNoads() || AnalyzeBaseData::Instance().totalIntAds <= kInterstitialsBeforeNoAds) return false;
  if (!pay.CanPay(kNoAdsShopId)) return false;
  tempNoadsShopId = kNoAdsShopId;
  showNoadsTime = now;
  return true;
}

bool ShopManager::IsUnlockWeapon_GoldM4A1() const { return WeaponShopManager::Instance().IsUnlock(kGunWeaponId); }

int ShopManager::RandomShopId() const {
  struct Candidate {
    int shopId;
    int weight;
  };
  std::vector<Candidate> candidates;
  int sum = 0;
  for (const auto& [shopId, row] : InAppPayManager::Instance().ShopConfigDicts) {
    const bool lockedWeapon =
        row.ProductType == kWeaponProduct && !WeaponShopManager::Instance().IsUnlock(row.ProductParam);
    const bool poorPack = row.ProductType == kDiamondProduct && row.ProductCostType == kPaidCost &&
                          GameGlobalData::diamond <= kPoorDiamonds;
    if (!lockedWeapon && !poorPack) continue;
    candidates.push_back({shopId, row.ProductPopRate});
    // Negative rates add nothing, matching the loop below, which skips them.
    sum += row.ProductPopRate > 0 ? row.ProductPopRate : 0;
  }
  if (candidates.empty()) return 0;
  // The upper bound is exclusive, so r runs from 1 to sum.
  int r = sum > 0 ? engine::Random::Range(1, sum + 1) : 0;
  for (const Candidate& c : candidates) {
    if (c.weight <= 0) continue;
    // With weights 10 and 30, r of 10 takes the first row; 11 is reduced to 1 and takes the
    // second.
    if (c.weight >= r) return c.shopId;
    r -= c.weight;
  }
  // Reached when no candidate has a positive rate: the first one is taken.
  return candidates.front().shopId;
}
