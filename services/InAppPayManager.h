#pragma once
// The purchase service: the shop table by ShopID, the counters of the
// video-priced items and the two permanent purchases (no ads, the shop gun).
// It grants what a payment or a completed run of videos earns by sending the
// currency-animation notifications; the screens start payments through Pay
// and count videos here, so the counts are saved with the progress.
//
// A payment is one store order with an order id of its own, and one at a time:
// a second Pay while one waits for its answer is refused. Only the answer that
// names the waiting order counts. A completed order is granted here, whole, at
// once (the purchase and the record that its order was granted are saved
// together), before the screen hears of it; so are the completed orders the
// store still holds, asked for after login, each once by its order id. A row
// is validated when the table loads and a payment whose grant could not be
// made (no row, an invalid row, nothing left to grant) never starts.
//
// The owned purchases are written to the store the moment they are granted: a
// payment is answered after the store's own screen has paused and resumed the
// game, so waiting for the next pause could lose what the player paid for.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/data/records/ShopConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"
#include "engine/io/JsonTree.h"
#include "services/PayOrders.h"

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

  // Indexes the valid ShopConfig rows (an invalid one is logged and left out), then reads the six
  // counters, the two owned flags and the order records.
  void Init();
  // Writes them; before Init it keeps what is stored.
  void Save();

  bool IsHaveNoads() const;   // no ads owned; never cleared
  bool IsHaveBuyGun() const;  // the shop gun owned; never cleared

  // Whether row `shopId` is sold for money and a payment of it could be granted now (the piggy
  // bank only once it can pay out).
  bool CanPay(int shopId) const;
  // Starts the store payment of row `shopId` as a new order; false, logged, when CanPay says no
  // or another payment waits for its answer. A success grants the row from `pos` (GrantPurchase)
  // and saves; then `done` gets whether the payment succeeded.
  bool Pay(int shopId, std::function<void(bool success)> done, engine::Vector3 pos = engine::Vector3::zero);
  // A payment waits for the store's answer.
  bool IsPaying() const { return _paying.has_value(); }
  // Asks the store for its completed orders (after login; before Init, once Init has run); each
  // one not granted yet is granted once.
  void QueryHistoryOrders();
  // What a completed payment of row `shopId` gives, flying from `pos`.
  void GrantPurchase(int shopId, engine::Vector3 pos);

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

  struct WaitingPayment {
    std::string orderId;
    std::string gameExt;
    int shopId;
  };

  // The row of `shopId`, or null (logged with what it was needed for).
  const ShopConfigStruct* Row(int shopId, const char* forWhat) const;
  // The store's answer to a payment; it counts only for the waiting order it names.
  void OnPayAnswer(const std::string& orderId, bool success, const std::string& answeredExt, engine::Vector3 pos,
                   const std::function<void(bool)>& done);
  void OnHistoryOrders(bool ok, const std::optional<engine::JsonTree>& orders);
  // Grants a completed order once: recorded as granted, granted, then saved with the progress.
  void GrantOrder(const std::string& orderId, int shopId, engine::Vector3 pos);
  void CountVideo(int& counter, int shopId, const char* notification, const char* tag, int finishReport,
                  engine::Vector3 pos);
  void SendReward(int shopId, const char* notification, const char* tag, engine::Vector3 pos);
  // Unlocks and equips a bought weapon, stores the purchase at once and shows the unlock screen.
  void GrantWeapon(int weaponId, int slot);
  // Writes what was bought (the owned flags and the weapon locks) and saves the store now.
  void StorePurchaseNow();

  PayOrders _orders;
  std::optional<WaitingPayment> _paying;
  bool _isHaveNoads = false;
  bool _isHaveBuyGun = false;
  bool _loaded = false;
  bool _historyAsked = false;  // the orders wait for Init
};
