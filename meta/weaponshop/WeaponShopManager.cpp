/*
 * Ownership and shop terms are read from the tables and preferences at once, while the preview
 * stage, gun models and icons arrive through load callbacks, so the methods that use them check
 * for their presence. Buying and level rewards both end in GiveWeapon, which unlocks, equips,
 * redraws and announces the gun. Ownership changes stay in memory until Save writes them. The
 * turntable calls are passed on to both model parents.
 */
#include "meta/weaponshop/WeaponShopManager.h"

#include <utility>

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredState.h"
#include "core/data/TableLookups.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/wallet/CostManager.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/AnalyzeManager.h"

namespace {

using Game::ABSystem::AssetBundleInfo;
using Game::ABSystem::AssetBundleManager;

// The template's copy under the preview layer; null, logged, when it did not load.
engine::GameObject* InstantiateUnderPreviewLayer(const std::shared_ptr<AssetBundleInfo>& info,
                                                 const std::string& path) {
  engine::GameObject* copy = info ? info->Instantiate(true) : nullptr;
  if (!copy) {
    engine::Debug::LogError("Weapon shop template did not load: " + path);
    return nullptr;
  }
  copy->transform()->SetParent(UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_70), false);
  return copy;
}

}  // namespace

void WeaponShopManager::Init() {
  LoadLocks();
  gunShopConfigDic = TableLookups::IndexByKey("GunShopConfig", GameJson::GunShopConfigJson,
                                              [](const GunShopConfigStruct& row) { return row.GunID; });
  // Saving depends on the lock values alone, so it is allowed from here on, even if the stage or
  // the icons never load.
  _loaded = true;
  AssetBundleManager::Instance()->Load(path, [this](std::shared_ptr<AssetBundleInfo> info) {
    if (engine::GameObject* stage = InstantiateUnderPreviewLayer(info, path)) LoadParentFinish(stage);
  });
  AssetBundleManager::Instance()->Load(spritePath, [this](std::shared_ptr<AssetBundleInfo> info) {
    engine::GameObject* icons = InstantiateUnderPreviewLayer(info, spritePath);
    if (!icons) return;
    spriteResComponent = icons->GetComponent<SpriteResComponent>();
    if (spriteResComponent) spriteResComponent->Init();
  });
}

// Ownership is read at start-up, not when the preview stage arrives, so a stage
// that fails to load never leaves every gun looking locked.
void WeaponShopManager::LoadLocks() {
  gunIsUnlockDic.clear();
  for (const GunConfigStruct& row : GameJson::GunConfigJson) {
    // LockOf searches the entries added so far, so a hit means an earlier row already had this id.
    if (LockOf(row.GunID)) {
      engine::Debug::LogError("GameJson: GunConfig repeats GunID " + std::to_string(row.GunID) +
                              "; the first row is kept");
      continue;
    }
    int lock = GamePrefsHelper::Instance().GetWeaponLock(row.GunID);
    // A lock of -1 stands for a gun never stored: with a table value of 1 it starts locked, while
    // a stored 0 keeps it owned whatever the table says.
    gunIsUnlockDic.emplace_back(row.GunID, lock == -1 ? row.Unlock : lock);
  }
}

void WeaponShopManager::LoadParentFinish(engine::GameObject* stage) {
  obsParent = stage->transform()->Find("gun/parent");
  sniperParent = stage->transform()->Find("gun/sniperParent");
  // Both parents are needed before any model is requested, since each gun is hung under one of
  // them.
  if (!obsParent || !sniperParent) {
    engine::Debug::LogError("Weapon preview stage lacks gun/parent or gun/sniperParent: " + path);
    return;
  }
  meshRotate = obsParent->GetComponent<MeshRotate>();
  sniperMeshRotate = sniperParent->GetComponent<MeshRotate>();
  gunDic.clear();
  for (const GunConfigStruct& row : GameJson::GunConfigJson) {
    std::string modelPath = "Assets.Project.Prefabs.ShowGun." + row.GunPrefabName + ".prefab";
    // The callback gets its own copies of the id and the tab, as it may run after the loop has
    // moved on.
    int id = row.GunID;
    bool rifle = row.ShootType == 1;
    AssetBundleManager::Instance()->Load(modelPath, [this, id, rifle](std::shared_ptr<AssetBundleInfo> info) {
      engine::GameObject* model = info ? info->Instantiate(true) : nullptr;
      engine::Transform* parent = rifle ? obsParent.get() : sniperParent.get();
      if (!model || !parent) return;  // that gun simply has no model
      model->transform()->SetParent(parent, false);
      model->transform()->SetLocalPosition(engine::Vector3::zero);
      gunDic[id] = model;
      // Models start hidden, and ShowObj turns on the one asked for; otherwise every loaded gun
      // would stand on the stage together.
      model->SetActive(false);
    });
  }
}

bool WeaponShopManager::IsUnlock(int id) const {
  // An id missing from the gun table counts as locked.
  const int* lock = LockOf(id);
  return lock && *lock == 0;
}

void WeaponShopManager::SetWeaponUnlock(int id) {
  if (int* lock = LockOf(id)) {
    *lock = 0;
  } else {
    engine::Debug::LogError("SetWeaponUnlock: no gun " + std::to_string(id) + " in GunConfig");
  }
}

const GunShopConfigStruct& WeaponShopManager::GetGunShopConfig(int id) const {
  auto found = gunShopConfigDic.find(id);
  if (found != gunShopConfigDic.end()) return found->second;
  engine::Debug::LogError("商店配置表没有ID ：" + std::to_string(id));
  found = gunShopConfigDic.find(kFallbackShopId);
  if (found != gunShopConfigDic.end()) return found->second;
  // The result is a reference, so the last resort has to be a static row that outlives the call.
  static const GunShopConfigStruct none{};
  return none;
}

bool WeaponShopManager::IsEnoughMoney() const {
  // A closed shop answers no before any price is looked at.
  if (!LevelOpenFuncManager::Instance().IsOpenWeaponShop()) return false;
  for (const auto& [id, lock] : gunIsUnlockDic) {
    if (lock == 0) continue;
    auto row = gunShopConfigDic.find(id);
    // The map is searched directly because GetGunShopConfig would log the gap and judge the gun by
    // the fallback row's price.
    if (row == gunShopConfigDic.end()) continue;
    const GunShopConfigStruct& terms = row->second;
    // An exact balance is enough: 500 gold affords a price of 500.
    if (terms.CostType == 1 && GameGlobalData::gold >= terms.CostNum) return true;
    if (terms.CostType == 2 && GameGlobalData::diamond >= terms.CostNum) return true;
  }
  return false;
}

void WeaponShopManager::PassLevelUnlockWeapon() {
  int level = LevelManager::Instance().GetLv();
  for (const GunShopConfigStruct& row : GameJson::GunShopConfigJson) {
    // The level in the row must already be passed: at level 5 a row with GetTimes 4 is given, and
    // one with 5 waits for level 6.
    if (row.GetType != kGetByLevel || row.GetTimes >= level) continue;
    int* lock = LockOf(row.GunID);
    // Skipping owned guns makes this repeatable; without it every call would equip the old rewards
    // again and reopen their unlock screens.
    if (!lock || *lock == 0) continue;
    // the lock map holds GunConfig's guns only, so the row is there
    const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetGunDataById(row.GunID);
    // When several guns fall due at once each is equipped in turn, so the last one of a slot stays
    // selected.
    GiveWeapon(row.GunID, gun ? gun->ShootType : 1);
  }
}

bool WeaponShopManager::BuyWeapon(int id, int shootType) {
  if (!gunShopConfigDic.contains(id)) {
    engine::Debug::LogError("商店配置表没有ID ：" + std::to_string(id) + "; the purchase is refused");
    return false;
  }
  const GunShopConfigStruct& row = gunShopConfigDic.at(id);
  // The balance is checked before paying because CostCoin takes the price without clamping. Any
  // cost type other than 1 is paid in diamonds.
  if (row.CostType == 1 && GameGlobalData::gold >= row.CostNum) {
    CostManager::Instance().CostCoin(static_cast<float>(row.CostNum), "buyWeapon");
  } else if (row.CostType != 1 && GameGlobalData::diamond >= row.CostNum) {
    CostManager::Instance().CostDiamond(row.CostNum, "buyWeapon");
  } else {
    AudioManager::Instance().PlaySound("ui_notenough");
    UIViewManager::Instance().ShowView<GetDiamondsView>("GETDIAMONDS_VIEW_INIT");
    return false;
  }
  // Reached only once the price is paid; both refusals have returned by now with wallet and
  // ownership unchanged.
  AudioManager::Instance().PlaySound("ui_payment");
  GiveWeapon(id, shootType);
  AnalyzeManager::Instance().WeaponGain(id, shootType, row.CostType);
  return true;
}

void WeaponShopManager::GiveWeapon(int id, int shootType) {
  // Unlocking and equipping come before the redraw, so the tab already shows the new mark and
  // selection.
  SetWeaponUnlock(id);
  PlayerManager::Instance().playerData.SetSelectWeapon(id, shootType);
  auto shop = ApplicationFacade::Instance().RetrieveMediator(WeaponShopViewMediator::NAME);
  // The cast yields null when no such mediator is registered, and the redraw is then skipped.
  if (auto* screen = dynamic_cast<WeaponShopViewMediator*>(shop.get())) screen->RefreshTab();
  UIViewManager::Instance().ShowView<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", id);
}

std::string WeaponShopManager::PrintUnlockWeaponList() const {
  std::string text;
  // Owned guns 3 and 7 give "3,7,"; with none owned the text is empty.
  for (int id : unlockWeaponList()) text += std::to_string(id) + ",";
  return text;
}

std::vector<int> WeaponShopManager::unlockWeaponList() const {
  std::vector<int> owned;
  for (const auto& [id, lock] : gunIsUnlockDic)
    if (lock == 0) owned.push_back(id);
  return owned;
}

void WeaponShopManager::Save() {
  if (!StoredState::CanSave(_loaded, "WeaponShopManager")) return;
  // Guns still on their table default are written as well, so after the first save the stored
  // value decides and the table's Unlock no longer does.
  for (const auto& [id, lock] : gunIsUnlockDic) GamePrefsHelper::Instance().SetWeaponLock(id, lock);
}

void WeaponShopManager::ShowObj(int id) {
  auto shown = gunDic.find(curId);
  // Hiding comes before showing, so asking for the gun already on show leaves it visible.
  if (shown != gunDic.end() && shown->second) shown->second->SetActive(false);
  auto next = gunDic.find(id);
  if (next != gunDic.end() && next->second) next->second->SetActive(true);
  // The id is kept even when it has no model; the next call then finds nothing to hide.
  curId = id;
}

std::shared_ptr<engine::Texture> WeaponShopManager::GetTexture(const std::string& gunName) const {
  if (!spriteResComponent) {
    engine::Debug::LogError("Weapon icon set has not loaded: " + gunName);
    return nullptr;
  }
  return spriteResComponent->GetTexture(gunName);
}

// Shares the const search below; casting const away is valid because this overload runs only on a
// non-const manager. The pointer leads into the vector, so it must not be kept across an
// insertion.
int* WeaponShopManager::LockOf(int id) { return const_cast<int*>(std::as_const(*this).LockOf(id)); }

const int* WeaponShopManager::LockOf(int id) const {
  // A linear search, since the entries are kept in table order rather than sorted by id.
  for (const auto& [gunId, lock] : gunIsUnlockDic)
    if (gunId == id) return &lock;
  return nullptr;
}

// The template can be defined in this source file because only the four methods below use it.
template <class Action>
void WeaponShopManager::EachTurntable(Action action) {
  // Either turntable is null until the stage has arrived, or if its parent lacks the component,
  // and is then passed over.
  for (const engine::Ref<MeshRotate>& turntable : {meshRotate, sniperMeshRotate})
    if (turntable) action(*turntable);
}

void WeaponShopManager::PauseRotate() {
  EachTurntable([](MeshRotate& t) { t.PauseRotate(); });
}

void WeaponShopManager::ResumeRotate() {
  EachTurntable([](MeshRotate& t) { t.ResumeRotate(); });
}

void WeaponShopManager::OnDrage() {
  EachTurntable([](MeshRotate& t) { t.OnDrage(); });
}

void WeaponShopManager::ExitDrage() {
  EachTurntable([](MeshRotate& t) { t.ExitDrage(); });
}
