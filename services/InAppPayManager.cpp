#include "services/InAppPayManager.h"

#include "combat/player/PlayerManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/data/TableLookups.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/AnalyzeManager.h"
#include "services/SdkUtils.h"

namespace {

constexpr const char* kDiamondAnim = "DIAMOND_UPDATE_ANIM";
constexpr const char* kEnergyAnim = "CONVERTSTRENGH_UPDATE_ANIM";
constexpr int kNoFinishReport = 0;  // the energy row reports no shop-diamond finish
constexpr int kMainSlot = 1;        // a weapon type that equips the main gun

int Count(const char* key) { return StoredInt::Read(key, 0, StoredInt::IsCount); }

}  // namespace

void InAppPayManager::Init() {
  ShopConfigDicts = TableLookups::IndexByKey("ShopConfig", GameJson::ShopConfigJson,
                                             [](const ShopConfigStruct& row) { return row.ShopID; });
  EnergyAdCount = Count("EnergyAdCount");
  Diamond1AdCount = Count("Diamond1Count");
  Diamond2AdCount = Count("Diamond2Count");
  Diamond3AdCount = Count("Diamond3Count");
  NoAdsAdCount = Count("NoAdsCount");
  GunAdCount = Count("GunAdCount");
  _isHaveNoads = StoredInt::ReadFlag("NoAds", false);
  _isHaveBuyGun = StoredInt::ReadFlag("ShopGun", false);
  _loaded = true;
}

void InAppPayManager::Save() {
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

void InAppPayManager::Pay(int shopId, std::function<void(bool success)> done) {
  auto found = ShopConfigDicts.find(shopId);
  if (found == ShopConfigDicts.end()) return;
  const ShopConfigStruct& row = found->second;
  SdkUtils::Instance().Pay(row.ProductId, static_cast<float>(row.PriceCount), "USD", "", "ext:" + row.ProductId,
                           [done = std::move(done)](bool success, const std::string&) {
                             if (done) done(success);
                           });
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
  _isHaveBuyGun = true;
  GrantWeapon(row->ProductParam, kMainSlot);
}

void InAppPayManager::SetSuccessBuyPushGun(int shopId) {
  const ShopConfigStruct* row = Row(shopId, "the offered gun");
  if (row == nullptr) return;
  if (!_isHaveBuyGun) _isHaveBuyGun = shopId == M4A1;
  const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetGunDataById(row->ProductParam);
  // A weapon the gun table lacks (logged there) goes into the main slot.
  GrantWeapon(row->ProductParam, gun != nullptr ? gun->ShootType : kMainSlot);
}

const ShopConfigStruct* InAppPayManager::Row(int shopId, const char* forWhat) const {
  auto found = ShopConfigDicts.find(shopId);
  if (found != ShopConfigDicts.end()) return &found->second;
  engine::Debug::LogError("InAppPayManager: ShopConfig has no row " + std::to_string(shopId) + " for " + forWhat +
                          "; nothing is granted");
  return nullptr;
}

void InAppPayManager::GrantWeapon(int weaponId, int slot) {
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
  engine::KeyValueStore::Default().Save();
}

void InAppPayManager::CountVideo(int& counter, int shopId, const char* notification, const char* tag, int finishReport,
                                 engine::Vector3 pos) {
  const ShopConfigStruct* row = Row(shopId, tag);
  if (row == nullptr) return;
  ++counter;
  if (row->PriceCount > counter) return;
  if (finishReport != kNoFinishReport) AnalyzeManager::Instance().ShopDiamondFinish(finishReport);
  counter = 0;
  SendReward(shopId, notification, tag, pos);
}

void InAppPayManager::SendReward(int shopId, const char* notification, const char* tag, engine::Vector3 pos) {
  const ShopConfigStruct* row = Row(shopId, tag);
  if (row == nullptr) return;
  ApplicationFacade::Instance().SendNotification(notification, {row->ProductParam, glm::vec3(pos), tag});
}
