#pragma once
// The purchase service: the shop table by ShopID, the counters of the
// video-priced items and the two permanent purchases (no ads, the shop gun).
// It grants what a payment or a completed run of videos earns by sending the
// currency-animation notifications; the screens start payments through Pay
// and count videos here, so the counts are saved with the progress.
//
// The owned purchases are written to the store the moment they are granted: a
// payment is answered after the store's own screen has paused and resumed the
// game, so waiting for the next pause could lose what the player paid for.

#include <functional>
#include <map>

#include "core/data/records/ShopConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"

class InAppPayManager : public Singleton<InAppPayManager> {
 public:
  enum ShopIdType {
    Piggy_bank = 1,
    Diamond1 = 2,
    Diamond2 = 3,
    Diamond3 = 4,
    NoAds = 5,
    M4A1 = 6,
    Energy = 7,
    AdDiamond1 = 8,
    AdDiamond2 = 9,
    AdDiamond3 = 10,
  };

  std::map<int, ShopConfigStruct> ShopConfigDicts;  // the shop table by ShopID
  int EnergyAdCount = 0;                            // videos toward row 7
  int Diamond1AdCount = 0;                          // videos toward row 8
  int Diamond2AdCount = 0;                          // videos toward row 9
  int Diamond3AdCount = 0;                          // videos toward row 10
  int NoAdsAdCount = 0;                             // videos toward no ads (counted by the shop screen)
  int GunAdCount = 0;                               // videos toward the shop gun (counted by the shop screen)
  int NoAdsAdContionCount = 20;                     // videos that earn no ads
  int GunAdContionCount = 30;                       // videos that earn the shop gun

  // Indexes the ShopConfig rows, then reads the six counters and the two owned flags.
  void Init();
  // Writes them; before Init it keeps what is stored.
  void Save();

  bool IsHaveNoads() const;   // no ads owned; never cleared
  bool IsHaveBuyGun() const;  // the shop gun owned; never cleared

  // Starts the store payment of row `shopId`; `done` gets whether it succeeded.
  // A row missing from the table starts nothing. Only the latest payment is answered.
  void Pay(int shopId, std::function<void(bool success)> done);

  // One completed video toward a video-priced row; the row pays out (from `pos`) once its count is reached.
  void AddEnergyAdCount(engine::Vector3 pos);
  void AddDiamond1AdCount(engine::Vector3 pos);
  void AddDiamond2AdCount(engine::Vector3 pos);
  void AddDiamond3AdCount(engine::Vector3 pos);
  void ResetEnergyAdCount();
  void ResetDiamond1AdCount();
  void ResetDiamond2AdCount();
  void ResetDiamond3AdCount();

  // Paid diamond packs, flown from `pos`.
  void AddDiamond1Buy(engine::Vector3 pos);
  void AddDiamond2Buy(engine::Vector3 pos);
  void AddDiamond3Buy(engine::Vector3 pos);
  void AddDiamond5Buy(engine::Vector3 pos);
  void AddDiamond6Buy(engine::Vector3 pos);

  void SetSuccessBuyNoAds();
  // The shop gun (row 6's weapon) into the main slot, once; then its unlock screen.
  void SetSuccessBuyGun();
  // The weapon of row `shopId` into its slot, then its unlock screen; only row 6 marks the shop gun owned.
  void SetSuccessBuyPushGun(int shopId);

 private:
  friend class Singleton<InAppPayManager>;
  InAppPayManager() = default;

  // The row of `shopId`, or null (logged with what it was needed for).
  const ShopConfigStruct* Row(int shopId, const char* forWhat) const;
  void CountVideo(int& counter, int shopId, const char* notification, const char* tag, int finishReport,
                  engine::Vector3 pos);
  void SendReward(int shopId, const char* notification, const char* tag, engine::Vector3 pos);
  // Unlocks and equips a bought weapon, stores the purchase at once and shows the unlock screen.
  void GrantWeapon(int weaponId, int slot);
  // Writes what was bought (the owned flags and the weapon locks) and saves the store now.
  void StorePurchaseNow();

  bool _isHaveNoads = false;
  bool _isHaveBuyGun = false;
  bool _loaded = false;
};
