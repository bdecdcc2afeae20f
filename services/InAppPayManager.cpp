/*
 * Turns payments, completed store orders and watched videos into shop rewards. A payment passes
 * the grant check, takes a fresh order id and waits in _paying until the answer that matches it
 * arrives; orders from the store's history skip that wait and join the same path at GrantOrder.
 * From there the row's id picks the reward: a currency notification, a weapon unlock, the no-ads
 * flag or the piggy bank. Videos take a separate path through CountVideo, which pays out when a
 * row's count is reached. All of this relies on Init having filled the shop table, the counters
 * and the order records first.
 */
#include "services/InAppPayManager.h"

#include <algorithm>
#include <cmath>

#include "combat/player/PlayerManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredState.h"
#include "core/data/TableLookups.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/AnalyzeManager.h"
#include "services/SDKBridge.h"
#include "services/SdkUtils.h"

namespace {

constexpr const char* kDiamondAnim = "DIAMOND_UPDATE_ANIM";
constexpr const char* kEnergyAnim = "CONVERTSTRENGH_UPDATE_ANIM";
constexpr int kNoFinishReport = 0;  // the energy row reports no shop-diamond finish
constexpr int kMainSlot = 1;        // a weapon type that equips the main gun
constexpr int kWeaponProduct = 3;   // ProductType of a row that sells a weapon

// What is wrong with a shop row, or empty when nothing is.
std::string RowProblem(const ShopConfigStruct& row) {
  if (row.ProductId.empty()) return "has no ProductId";
  // The finite test is needed beside the comparison: NaN <= 0 is false, so a NaN price would pass,
  // and in CountVideo NaN > counter is false too, which would pay out on every video. An infinite
  // price would never pay out.
  if (!std::isfinite(row.PriceCount) || row.PriceCount <= 0) return "has no price above 0";
  // Zero is accepted; only values below it drop the row.
  if (row.ProductParam < 0) return "gives a negative ProductParam";
  return {};
}

// The table by ShopID, the first of a repeated id kept, without the rows that cannot be sold (logged).
std::map<int, ShopConfigStruct> ValidRows() {
  auto rows = TableLookups::IndexByKey("ShopConfig", GameJson::ShopConfigJson,
                                       [](const ShopConfigStruct& row) { return row.ShopID; });
  for (auto it = rows.begin(); it != rows.end();) {
    const std::string problem = RowProblem(it->second);
    if (problem.empty()) {
      ++it;
      continue;
    }
    engine::Debug::LogError("ShopConfig row " + std::to_string(it->first) + " " + problem + "; it is not sold");
    // erase returns the iterator after the removed row, so only the branch that keeps a row
    // advances it. The id is logged before this, while the iterator is still valid.
    it = rows.erase(it);
  }
  return rows;
}

}  // namespace

void InAppPayManager::Init() {
  ShopConfigDicts = ValidRows();
  const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  EnergyAdCount = prefs.GetEnergyCount();
  Diamond1AdCount = prefs.GetDiamond1Count();
  Diamond2AdCount = prefs.GetDiamond2Count();
  Diamond3AdCount = prefs.GetDiamond3Count();
  NoAdsAdCount = prefs.GetNoAdsCount();
  GunAdCount = prefs.GetGunAdCount();
  _isHaveNoads = prefs.GetNoAds();
  _isHaveBuyGun = prefs.GetShopGun();
  _orders.Load();
  // Set only after the table, counters and order records are in place, and before the query below,
  // which would otherwise just postpone itself again.
  _loaded = true;
  if (_historyAsked) QueryHistoryOrders();
}

void InAppPayManager::Save() {
  // Before Init the counters are 0 and both flags false, and writing those would overwrite the
  // player's stored progress.
  if (!StoredState::CanSave(_loaded, "InAppPayManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetEnergyCount(EnergyAdCount);
  prefs.SetDiamond1Count(Diamond1AdCount);
  prefs.SetDiamond2Count(Diamond2AdCount);
  prefs.SetDiamond3Count(Diamond3AdCount);
  prefs.SetNoAdsCount(NoAdsAdCount);
  prefs.SetGunAdCount(GunAdCount);
  prefs.SetNoAds(_isHaveNoads);
  prefs.SetShopGun(_isHaveBuyGun);
}

bool InAppPayManager::IsHaveNoads() const { return _isHaveNoads; }

bool InAppPayManager::IsHaveBuyGun() const { return _isHaveBuyGun; }

bool InAppPayManager::CanPay(int shopId) const {
  auto found = ShopConfigDicts.find(shopId);
  // Rows rejected by ValidRows are absent from the table, so they are refused here as well.
  if (found == ShopConfigDicts.end()) return false;
  switch (shopId) {
    case Piggy_bank:
      return StorageDiamondManager::Instance().IsCanBuy();  // a bank below its limit would pay out nothing
    case Diamond1:
    case Diamond2:
    case Diamond3:
    case NoAds:
    case M4A1:
    // These two rows can be earned with videos and also bought, so they appear both here and in
    // the AddDiamond2AdCount and AddDiamond3AdCount counters.
    case AdDiamond2:
    case AdDiamond3:
      return true;
    // Energy and AdDiamond1 land here with any id outside the enum, and are payable only if their
    // table row has the weapon type.
    default:
      return found->second.ProductType == kWeaponProduct;
  }
}

bool InAppPayManager::Pay(int shopId, std::function<void(bool success)> done, engine::Vector3 pos) {
  if (_paying) {
    engine::Debug::LogWarning("A payment of row " + std::to_string(_paying->shopId) +
                              " waits for the store's answer; row " + std::to_string(shopId) + " is not started");
    return false;
  }
  if (!CanPay(shopId)) {
    engine::Debug::LogWarning("Shop row " + std::to_string(shopId) + " cannot be granted now; no payment is started");
    return false;
  }
  // at() cannot throw here, because CanPay has just found the row.
  const ShopConfigStruct& row = ShopConfigDicts.at(shopId);
  const std::string orderId = _orders.NewOrderId();
  // Recorded before the store is called, so that even an answer given during that call finds its
  // waiting order. For a row whose ProductId is "gem1" the ext text is "ext:gem1"; the answer has
  // to repeat it exactly.
  _paying = WaitingPayment{orderId, "ext:" + row.ProductId, shopId};
  SdkUtils::Instance().Pay(row.ProductId, static_cast<float>(row.PriceCount), "USD", orderId, _paying->gameExt,
                           [this, orderId, pos, done = std::move(done)](bool success, const std::string& ext) {
                             OnPayAnswer(orderId, success, ext, pos, done);
                           });
  return true;
}

void InAppPayManager::OnPayAnswer(const std::string& orderId, bool success, const std::string& answeredExt,
                                  engine::Vector3 pos, const std::function<void(bool)>& done) {
  // Both the order id captured when the payment started and the ext text the store sends back must
  // match. A second answer to the same order stops here, since the first one cleared _paying.
  if (!_paying || _paying->orderId != orderId || _paying->gameExt != answeredExt) {
    engine::Debug::LogWarning("A payment answer for \"" + answeredExt + "\" names no waiting order; it is ignored");
    return;
  }
  const int shopId = _paying->shopId;
  // Cleared before granting and before the callback, so that done can start the next payment. The
  // row id is copied out first because the reset destroys it.
  _paying.reset();
  if (success) GrantOrder(orderId, shopId, pos);
  if (done) done(success);
}

void InAppPayManager::QueryHistoryOrders() {
  // The login can come before the progress has loaded; the orders are asked for once both are there.
  _historyAsked = !_loaded;
  if (!_loaded) return;
  SDKBridge::QueryHistoryOrders(
      [this](bool ok, const std::optional<engine::JsonTree>& orders) { OnHistoryOrders(ok, orders); });
}

void InAppPayManager::OnHistoryOrders(bool ok, const std::optional<engine::JsonTree>& orders) {
  if (!ok || !orders) {
    engine::Debug::LogWarning("The store's history orders did not arrive as a list; none is granted");
    return;
  }
  for (std::size_t i = 0; i < orders->size(); ++i) {
    const engine::JsonTree order = orders->At(i);
    const std::string orderId = order["gameOrderId"].String().value_or("");
    const std::string product = order["productId"].String().value_or("");
    // Only status "0" counts as completed. A missing member reads as an empty string, so an order
    // without a status or an id is skipped, as is one already granted.
    if (order["statusCode"].String().value_or("") != "0" || orderId.empty() || _orders.IsGranted(orderId)) continue;
    // The map is walked in ascending ShopID, so if several rows share a ProductId the lowest id is
    // the one granted.
    auto row = std::find_if(ShopConfigDicts.begin(), ShopConfigDicts.end(),
                            [&](const auto& entry) { return entry.second.ProductId == product; });
    if (row == ShopConfigDicts.end()) {
      engine::Debug::LogError("The store's order " + orderId + " is of \"" + product +
                              "\", which no shop row sells; it is not granted");
      continue;
    }
    engine::Debug::Log("The store's completed order " + orderId + " of row " + std::to_string(row->first) +
                       " is granted now");
    // If this is the order being waited for, the wait ends here; a later answer then matches
    // nothing in OnPayAnswer and cannot grant it a second time.
    if (_paying && _paying->orderId == orderId) _paying.reset();
    GrantOrder(orderId, row->first, engine::Vector3::zero);
  }
}

void InAppPayManager::GrantOrder(const std::string& orderId, int shopId, engine::Vector3 pos) {
  _orders.MarkGranted(orderId);
  GrantPurchase(shopId, pos);
  // Saved last, so the save comes after both the order record and the reward.
  GameDataManager::Instance().SaveData();
}

void InAppPayManager::GrantPurchase(int shopId, engine::Vector3 pos) {
  switch (shopId) {
    case Piggy_bank:
      StorageDiamondManager::Instance().BuyAndClean(pos);
      break;
    case Diamond1:
      AddDiamond1Buy(pos);
      break;
    case Diamond2:
      AddDiamond2Buy(pos);
      break;
    case Diamond3:
      AddDiamond3Buy(pos);
      break;
    // The method numbers differ from the row names: AddDiamond5Buy pays row 9 and AddDiamond6Buy
    // pays row 10.
    case AdDiamond2:
      AddDiamond5Buy(pos);
      break;
    case AdDiamond3:
      AddDiamond6Buy(pos);
      break;
    case NoAds:
      SetSuccessBuyNoAds();
      break;
    case M4A1:
      SetSuccessBuyGun();
      break;
    // For payments started by Pay, CanPay lets other ids through only for weapon rows, so the rest
    // are handled as weapons.
    default:
      SetSuccessBuyPushGun(shopId);
      break;
  }
}

void InAppPayManager::AddEnergyAdCount(engine::Vector3 pos) {
  CountVideo(EnergyAdCount, Energy, kEnergyAnim, "shopbuyEnergy", kNoFinishReport, pos);
}

void InAppPayManager::AddDiamond1AdCount(engine::Vector3 pos) {
  CountVideo(Diamond1AdCount, AdDiamond1, kDiamondAnim, "ShopAddDiamond1", 4, pos);
}

void InAppPayManager::AddDiamond2AdCount(engine::Vector3 pos) {
  CountVideo(Diamond2AdCount, AdDiamond2, kDiamondAnim, "ShopAddDiamond2", 5, pos);
}

void InAppPayManager::AddDiamond3AdCount(engine::Vector3 pos) {
  CountVideo(Diamond3AdCount, AdDiamond3, kDiamondAnim, "ShopAddDiamond3", 6, pos);
}

void InAppPayManager::ResetEnergyAdCount() { EnergyAdCount = 0; }

void InAppPayManager::ResetDiamond1AdCount() { Diamond1AdCount = 0; }

void InAppPayManager::ResetDiamond2AdCount() { Diamond2AdCount = 0; }

void InAppPayManager::ResetDiamond3AdCount() { Diamond3AdCount = 0; }

void InAppPayManager::AddDiamond1Buy(engine::Vector3 pos) { SendReward(Diamond1, kDiamondAnim, "BuyAddDiamond1", pos); }

void InAppPayManager::AddDiamond2Buy(engine::Vector3 pos) { SendReward(Diamond2, kDiamondAnim, "BuyAddDiamond2", pos); }

void InAppPayManager::AddDiamond3Buy(engine::Vector3 pos) { SendReward(Diamond3, kDiamondAnim, "BuyAddDiamond3", pos); }

void InAppPayManager::AddDiamond5Buy(engine::Vector3 pos) {
  SendReward(AdDiamond2, kDiamondAnim, "BuyAddDiamond5", pos);
}

void InAppPayManager::AddDiamond6Buy(engine::Vector3 pos) {
  SendReward(AdDiamond3, kDiamondAnim, "BuyAddDiamond6", pos);
}

void InAppPayManager::SetSuccessBuyNoAds() {
  _isHaveNoads = true;
  StorePurchaseNow();
}

void InAppPayManager::SetSuccessBuyGun() {
  if (_isHaveBuyGun) return;
  const ShopConfigStruct* row = Row(M4A1, "the shop gun");
  if (row == nullptr) return;
  // Set only once the row is known to exist, and before GrantWeapon, whose StorePurchaseNow writes
  // this flag.
  _isHaveBuyGun = true;
  GrantWeapon(row->ProductParam, kMainSlot);
}

void InAppPayManager::SetSuccessBuyPushGun(int shopId) {
  const ShopConfigStruct* row = Row(shopId, "the offered gun");
  if (row == nullptr) return;
  // The check keeps an owned shop gun owned: without it, buying any other weapon would assign
  // false.
  if (!_isHaveBuyGun) _isHaveBuyGun = shopId == M4A1;
  const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetGunDataById(row->ProductParam);
  // A weapon the gun table lacks (logged there) goes into the main slot.
  GrantWeapon(row->ProductParam, gun != nullptr ? gun->ShootType : kMainSlot);
}

// The pointer refers into ShopConfigDicts, so it must not be kept across an Init, which replaces
// the table.
const ShopConfigStruct* InAppPayManager::Row(int shopId, const char* forWhat) const {
  auto found = ShopConfigDicts.find(shopId);
  if (found != ShopConfigDicts.end()) return &found->second;
  engine::Debug::LogError("InAppPayManager: ShopConfig has no row " + std::to_string(shopId) + " for " + forWhat +
                          "; nothing is granted");
  return nullptr;
}

void InAppPayManager::GrantWeapon(int weaponId, int slot) {
  // The unlock and the selection come before StorePurchaseNow, so the weapon save there includes
  // the new unlock, and the purchase is stored before the unlock screen opens.
  WeaponShopManager::Instance().SetWeaponUnlock(weaponId);
  PlayerManager::Instance().playerData.SetSelectWeapon(weaponId, slot);
  StorePurchaseNow();
  UIViewManager::Instance().ShowView<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", weaponId);
}

void InAppPayManager::StorePurchaseNow() {
  // Only what is owned is written: a purchase is never taken back, even before Init has read the store.
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  if (_isHaveNoads) prefs.SetNoAds(true);
  if (_isHaveBuyGun) prefs.SetShopGun(true);
  WeaponShopManager::Instance().Save();
  // Runs after the flags and weapon locks have been written, so that this save covers them.
  engine::KeyValueStore::Default().Save();
}

void InAppPayManager::CountVideo(int& counter, int shopId, const char* notification, const char* tag, int finishReport,
                                 engine::Vector3 pos) {
  const ShopConfigStruct* row = Row(shopId, tag);
  if (row == nullptr) return;
  ++counter;
  // For video rows PriceCount is a number of videos, not money. With a PriceCount of 3 the first
  // two calls stop here (3 > 1, 3 > 2) and the third goes on, since 3 > 3 is false.
  if (row->PriceCount > counter) return;
  if (finishReport != kNoFinishReport) AnalyzeManager::Instance().ShopDiamondFinish(finishReport);
  // The run restarts from zero, so any count beyond the price is dropped: a stored 5 against a
  // price of 3 becomes 6, pays once and returns to 0.
  counter = 0;
  SendReward(shopId, notification, tag, pos);
}

void InAppPayManager::SendReward(int shopId, const char* notification, const char* tag, engine::Vector3 pos) {
  const ShopConfigStruct* row = Row(shopId, tag);
  if (row == nullptr) return;
  // The amount is the row's ProductParam. This method changes no balance itself; the notification
  // carries the amount, the start position and the tag naming the source.
  ApplicationFacade::Instance().SendNotification(notification, {row->ProductParam, glm::vec3(pos), tag});
}
