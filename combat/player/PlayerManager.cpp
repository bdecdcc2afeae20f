#include "combat/player/PlayerManager.h"

#include "combat/scene/AssetPathFormat.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioManager.h"
#include "core/framework/GameUtils.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr const char* kFsmKey = "PlayerActor_01";
constexpr int kRifle = 1;

Transform* BattleLayer() { return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_75); }

engine::Vector3 Vector(const std::vector<double>& values) {
  auto at = [&](std::size_t i) { return i < values.size() ? static_cast<float>(values[i]) : 0.0f; };
  return {at(0), at(1), at(2)};
}

void Place(Transform* t, const std::vector<double>& pos, const std::vector<double>& rot, double scale) {
  t->SetLocalEulerAngles(Vector(rot));
  t->SetLocalPosition(Vector(pos));
  float s = static_cast<float>(scale);
  t->SetLocalScale({s, s, s});
}

// The first-person gun and its effects are drawn only by the camera mask that shows the hand.
void SetToFristPersonLayer(Transform* t) {
  int hand = engine::LayerMask::NameToLayer("Hand");
  if (hand < 0) return;
  t->gameObject()->SetLayer(hand);
  for (Transform* child : t->children()) SetToFristPersonLayer(child);
}

void DestroyObjectOf(engine::Ref<GunEnity>& gun) {
  if (gun) engine::Object::Destroy(gun->gameObject());
  gun = nullptr;
}

}  // namespace

// ---- data

void PlayerManager::InitData() {
  playerData = PlayerData();
  playerData.InitData();
}

void PlayerManager::SaveData() { playerData.SaveData(); }

void PlayerManager::SetTryUseWeapon(int id) {
  const GunConfigStruct* gun = playerData.GetGunDataById(id);
  if (!gun) return;
  if (gun->ShootType == kRifle) {
    playerData._tempMainGunId = id;
    playerData.isMainTryUse = true;
  } else {
    playerData._tempSecondGunId = id;
    playerData.isSecondTryUse = true;
  }
}

void PlayerManager::ResetTryUseWeapon() {
  playerData.isMainTryUse = false;
  playerData.isSecondTryUse = false;
}

// ---- upgrades

int PlayerManager::GetCurFireLv() const { return playerData.curAttackLv; }

int PlayerManager::GetCurHpLv() const { return playerData.curHpLv; }

int PlayerManager::GetMaxAttributeLv() const { return playerData.MaxLevel; }

bool PlayerManager::IsMaxLevel(PlayerAttribute type) const {
  switch (type) {
    case PlayerAttribute::HpAttribute:
      return playerData.curHpLv >= playerData.MaxLevel;
    case PlayerAttribute::AttackAttribute:
      return playerData.curAttackLv >= playerData.MaxLevel;
  }
  return false;
}

void PlayerManager::SetDataLvUp(PlayerAttribute type) {
  switch (type) {
    case PlayerAttribute::HpAttribute:
      ++playerData.curHpLv;
      break;
    case PlayerAttribute::AttackAttribute:
      ++playerData.curAttackLv;
      break;
  }
}

std::vector<std::string> PlayerManager::GetLvData(PlayerAttribute type) const {
  auto text = [](double value) { return GameUtils::FloatToUnit(static_cast<float>(value)); };
  switch (type) {
    case PlayerAttribute::HpAttribute:
      return {text(playerData.GetLvData(playerData.curHpLv).HealthValue),
              text(playerData.GetLvData(playerData.curHpLv + 1).HealthCost)};
    case PlayerAttribute::AttackAttribute:
      return {text(playerData.GetLvData(playerData.curAttackLv).AttackValue),
              text(playerData.GetLvData(playerData.curAttackLv + 1).AttackCost)};
  }
  engine::Debug::LogError("获取玩家数据错误");
  return {};
}

// ---- construction

void PlayerManager::CreatePlayer() {
  int build = ++_build;
  RunRotate = {0, -70, 0};
  IdleRotate = {0, -90, 0};
  LoadTemplate(FormatAssetPath(path, playerData.GetCurPlayerSkinPath()), build, false,
               [this](GameObject* body) { OnBodyLoaded(body); });
}

void PlayerManager::LoadTemplate(const std::string& asset, int build, bool shown,
                                 std::function<void(GameObject*)> next) {
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      asset,
      [this, asset, build, shown, next = std::move(next)](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        // A teardown or a new battle since the request: this battle's player is no longer wanted.
        if (build != _build) return;
        GameObject* copy = info ? info->Instantiate(shown) : nullptr;
        if (!copy) {
          engine::Debug::LogError("Player template did not load: " + asset);
          return;
        }
        next(copy);
      });
}

void PlayerManager::OnBodyLoaded(GameObject* body) {
  auto* entity = body->GetComponent<PlayerEnity>();
  if (!entity) {
    engine::Debug::LogError("The player template " + body->name() + " has no PlayerEnity");
    engine::Object::Destroy(body);
    return;
  }
  playerEnity = entity;
  if (entity->AIAgent) entity->AIAgent->SetEnabled(false);
  body->SetActive(true);
  body->transform()->SetParent(BattleLayer(), false);
  KestleExtensions::SetTransformOrigin(body->transform());
  entity->_fsmKey = kFsmKey;
  LoadTemplate(FormatAssetPath(path, playerShadowPath), _build, true,
               [this](GameObject* shadow) { OnShadowLoaded(shadow); });
}

void PlayerManager::OnShadowLoaded(GameObject* shadow) {
  PlayerProjectorShadow = shadow;
  shadow->transform()->SetParent(BattleLayer(), false);
  LoadTemplate(FormatAssetPath(path, playerData.GetCurPlayerHandSkinPath()), _build, false,
               [this](GameObject* hand) { OnHandLoaded(hand); });
}

void PlayerManager::OnHandLoaded(GameObject* hand) {
  CurPlayerHand = hand->GetComponent<PlayerHand>();
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  hand->transform()->SetParent(camera ? camera->transform()->parent() : nullptr, false);
  KestleExtensions::SetTransformOrigin(hand->transform());
  if (!playerEnity) return;
  Transform* body = playerEnity->transform();
  if (PlayerStartPoint* start = SceneController::Instance().GetCurAreaData().playerStartPoint.get()) {
    body->SetRotation(start->transform()->rotation());
    RunRotate = IdleRotate = {0, start->transform()->eulerAngles().y, 0};
    body->SetEulerAngles(IdleRotate);
  }
  CreateMainGun();
  if (playerEnity && playerEnity->AIAgent) {
    playerEnity->AIAgent->SetEnabled(true);
    playerEnity->AIAgent->SetIsStopped(true);
  }
}

const GunConfigStruct* PlayerManager::BattleGunRow(int gunId) const {
  auto found = playerData.gunConfig.find(gunId);
  if (found != playerData.gunConfig.end()) return &found->second;
  engine::Debug::LogError("[CreateGun] Config Is Error" + std::to_string(gunId));
  return nullptr;
}

GunEnity* PlayerManager::TakeGun(GameObject* copy, const GunConfigStruct& row) const {
  auto* gun = copy->GetComponent<GunEnity>();
  if (!gun) {
    engine::Debug::LogError("The gun template " + row.GunPrefabName + " has no GunEnity");
    engine::Object::Destroy(copy);
    return nullptr;
  }
  gun->GunId = row.GunID;
  gun->GunData = row;
  return gun;
}

void PlayerManager::CreateMainGun() {
  int id = playerData.GetMainId();
  const GunConfigStruct* row = BattleGunRow(id);
  if (!row) return;
  playerData._curWeaponId = id;
  CameraManager::Instance().SwitchGun(*row);
  LoadTemplate(FormatAssetPath(gunPath, row->GunPrefabName), _build, true, [this, gunRow = *row](GameObject* copy) {
    GunEnity* gun = TakeGun(copy, gunRow);
    if (!gun || !playerEnity) return;
    mainGunEnity = gun;
    copy->transform()->SetParent(playerEnity->MainGunBoneTran.get(), false);
    auto* firstPerson = engine::Object::Instantiate(copy)->GetComponent<GunEnity>();
    animBoneGunEnity = firstPerson;
    SetShootGunTranOrgin(gunRow, *firstPerson);
    SetToFristPersonLayer(firstPerson->transform());
    // Shots and shells of the main gun leave from the gun in the hand.
    gun->FirePos = firstPerson->FirePos;
    gun->BulletShellPos = firstPerson->BulletShellPos;
    SetGunTranOrgin(gunRow, *gun);
    playerEnity->CurGunEnity = gun;
    curGunEnity = gun;
    CreateSecondGun();
  });
}

void PlayerManager::CreateSecondGun() {
  const GunConfigStruct* row = BattleGunRow(playerData.GetSecondId());
  if (!row) return;
  LoadTemplate(FormatAssetPath(gunPath, row->GunPrefabName), _build, true, [this, gunRow = *row](GameObject* copy) {
    GunEnity* gun = TakeGun(copy, gunRow);
    if (!gun || !playerEnity) return;
    secondGunEnity = gun;
    copy->transform()->SetParent(playerEnity->SecondGunBoneTran.get(), false);
    SetGunTranOrgin(gunRow, *gun);
    CreateGunFinish();
  });
}

void PlayerManager::CreateGunFinish() {
  CurGuntype = ChangeGuntype::MainGun;
  ResetData();
  if (playerData.isSecondTryUse || (playerData.isChangeGun && !playerData.isMainTryUse)) ChangeGunModel();
  ApplicationFacade::Instance().SendNotification("LOAD_PLAYER_FINISH");
}

void PlayerManager::SetGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const {
  Place(gun.transform(), gunData.gunInitPos, gunData.gunInitRot, gunData.gunInitScale);
  gun.GunData = gunData;
}

void PlayerManager::SetShootGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const {
  gun.transform()->SetParent(CurPlayerHand ? CurPlayerHand->WeaponPos.get() : nullptr, false);
  Place(gun.transform(), gunData.gunShootPos1, gunData.gunShootRot1, gunData.gunShootScale1);
  gun.GunData = gunData;
}

void PlayerManager::ChangeGunModel() {
  if (!playerEnity || !mainGunEnity || !secondGunEnity) return;
  int oldId = playerData._curWeaponId;
  GunEnity* oldGun = curGunEnity.get();
  if (oldId == playerData.GetMainId()) {
    playerData._curWeaponId = playerData.GetSecondId();
    CurGuntype = ChangeGuntype::SecondGun;
    curGunEnity = secondGunEnity;
  } else {
    playerData._curWeaponId = playerData.GetMainId();
    CurGuntype = ChangeGuntype::MainGun;
    curGunEnity = mainGunEnity;
  }
  const GunConfigStruct* newRow = playerData.GetGunDataById(playerData._curWeaponId);
  const GunConfigStruct* oldRow = playerData.GetGunDataById(oldId);
  if (!newRow || !oldRow) return;
  curGunEnity->transform()->SetParent(playerEnity->MainGunBoneTran.get(), false);
  SetGunTranOrgin(*newRow, *curGunEnity);
  if (oldGun) {
    oldGun->transform()->SetParent(playerEnity->SecondGunBoneTran.get(), false);
    SetGunTranOrgin(*oldRow, *oldGun);
  }
  playerEnity->CurGunEnity = curGunEnity;
  CameraManager::Instance().SwitchGun(*newRow);
  playerData.ChangeGunBullect();
}

void PlayerManager::ShowHandActive(bool isShow) {
  if (CurPlayerHand && CurPlayerHand->gameObject()->activeSelf() != isShow)
    CurPlayerHand->gameObject()->SetActive(isShow);
}

void PlayerManager::DestroyAll() {
  ++_build;
  DestroyObjectOf(secondGunEnity);
  DestroyObjectOf(mainGunEnity);
  DestroyObjectOf(animBoneGunEnity);
  curGunEnity = nullptr;
  if (playerEnity) {
    playerEnity->OnDestroyAll();
    engine::Object::Destroy(playerEnity->gameObject());
  }
  playerEnity = nullptr;
  PluginExtensions::CancelGracefully(reloadTimer);
  PluginExtensions::CancelGracefully(invincibleTimer);
  PluginExtensions::CancelGracefully(deadDelayTimer);
  isInvincible = false;
  if (PlayerProjectorShadow) engine::Object::Destroy(PlayerProjectorShadow.get());
  PlayerProjectorShadow = nullptr;
  if (CurPlayerHand) engine::Object::Destroy(CurPlayerHand->gameObject());
  CurPlayerHand = nullptr;
  isNoTime = false;
}

// ---- damage, death and revive

void PlayerManager::ResetData() {
  playerData.ResetFullHp();
  if (playerEnity) playerEnity->SetInvincibleMat(false);
  playerData.ResetFullBullect();
  grenadeHidePoint = nullptr;
  if (isNoTime) ShowPlayerSlider();
}

void PlayerManager::SetHpNoTime() {
  isNoTime = true;
  ShowPlayerSlider();
}

void PlayerManager::ShowPlayerSlider() const {
  ShowHpManager::Instance().ShowPlayerSlider(playerEnity ? playerEnity->tran_sliderPos.get() : nullptr,
                                             playerData.curHp, playerData.DefaultHp, true);
}

void PlayerManager::Revive() {
  ResetData();
  Invincible();
}

void PlayerManager::Invincible() {
  PluginExtensions::CancelGracefully(invincibleTimer);
  isInvincible = true;
  SetPlayerInvincible(true);
  invincibleTimer = Timer::Register(invincibleTime, [this] {
    isInvincible = false;
    SetPlayerInvincible(false);
  });
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_INVICIBLE", engine::Value(invincibleTime));
}

void PlayerManager::SetPlayerInvincible(bool on) {
  if (playerEnity) playerEnity->SetInvincibleMat(on);
}

void PlayerManager::Death() {
  AudioManager::Instance().StopAllSound();
  if (playerEnity && playerEnity->SecondGunBoneTran) playerEnity->SecondGunBoneTran->gameObject()->SetActive(false);
  UIViewManager::Instance().HideView<BattleView>();
  CameraManager::Instance().DeathCamera();
  if (playerEnity) {
    if (playerEnity->AIAgent && playerEnity->AIAgent->enabled()) playerEnity->AIAgent->SetIsStopped(true);
    playerEnity->ResetShootRot();
  }
}
