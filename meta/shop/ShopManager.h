#pragma once
// Whether a battle's end pushes a real-money offer: the shop gun (once a run,
// while it is locked) or no ads (while not owned, once the player has seen
// enough interstitials), each at most once in its interval. It remembers the
// shop row the push screen shows. Nothing is stored.

#include "core/framework/Singleton.h"

class ShopManager : public Singleton<ShopManager> {
 public:
  static constexpr int kGunShopId = 6;                // the shop gun's row
  static constexpr int kNoAdsShopId = 5;              // the no-ads row
  static constexpr int kGunWeaponId = 7;              // the shop gun
  static constexpr double kGunInterval = 200;         // seconds of the device clock between gun offers
  static constexpr double kNoAdsInterval = 300;       // ... and between no-ads offers
  static constexpr int kInterstitialsBeforeNoAds = 4;  // a no-ads offer needs more ever shown
  static constexpr int kPoorDiamonds = 40;            // RandomShopId offers diamond packs at or below this

  // Whether the gun offer is due now; a yes records it (row 6 in tempShopId, the time).
  bool IsShowShopView();
  // Whether the no-ads offer is due now; a yes records it (row 5 in tempNoadsShopId, the time).
  // An offer the push screen could not sell (no valid row 5) is never due.
  bool IsShowNoAdsView();
  bool IsUnlockWeapon_GoldM4A1() const;
  int GetShopId() const { return tempShopId; }
  int GetNoadsShopId() const { return tempNoadsShopId; }
  // A shop row drawn by ProductPopRate among the locked weapons' rows and, while the wallet is
  // poor, the paid diamond packs; 0 when there is none.
  int RandomShopId() const;

  double showWeaponTime = 0;  // device Unix seconds of the last gun offer
  double showNoadsTime = 0;   // ... of the last no-ads offer
  int tempShopId = 0;         // the push screen's row; 6 once the gun was offered
  int tempNoadsShopId = 0;    // 5 while a no-ads offer is due, else 0

 private:
  friend class Singleton<ShopManager>;
  ShopManager() = default;
};
