/*
 * Owns the link between the battle and the one camera rig, and keeps working as a set of harmless
 * calls while no rig exists. Init leads through the bundle callback and OnRigLoaded to
 * LoadCameraFinish, which fills the sniper records, sets the masks and announces the result
 * whether or not a rig arrived. Pop-outs switch the culling mask here and pass the movement on to
 * CameraComponent. LeaveShootView is the shared way out for hiding and dying. The sniper records
 * are shared with the rig through pointers, so a setting changed here reaches a rig holding the
 * same record.
 */
#include "combat/scene/CameraManager.h"

#include "combat/battle/GuidanceManager.h"
#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/GunBaseConfigData.h"
#include "core/data/StoredState.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"

namespace {

constexpr float kDeathPitch = 15;  // degrees down onto the fallen player

}  // namespace

void CameraManager::Init() {
  // Read before the load starts, because LoadCameraFinish hands curSensitivity to the rig.
  LoadSensitivity();
  if (cameraComponent) {
    // The rig lives for the run; a second request only reports it ready again.
    LoadCameraFinish();
  } else {
    // Each outcome of the load ends in LoadCameraFinish, so whoever waits for its notification is
    // not left hanging by a missing rig.
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          engine::GameObject* rig = info ? info->Instantiate(true) : nullptr;
          if (!rig) {
            // The menu still comes up; a battle without the rig refuses to start.
            engine::Debug::LogError("Camera rig did not load: " + path);
            LoadCameraFinish();
            return;
          }
          OnRigLoaded(rig);
        });
  }
  PluginExtensions::CancelGracefully(MaskTimer);
  IsShootCamera = false;
  PlayerManager::Instance().ShowHandActive(false);
}

void CameraManager::OnRigLoaded(engine::GameObject* rig) {
  auto* component = rig->GetComponent<CameraComponent>();
  if (!component) {
    engine::Debug::LogError("Camera rig " + path + " has no CameraComponent");
    // A rig without the component is of no use and would otherwise stay in the scene with nothing
    // holding it.
    engine::Object::Destroy(rig);
    LoadCameraFinish();
    return;
  }
  rig->transform()->SetParent(UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_70), false);
  KestleExtensions::SetTransformOrigin(rig->transform());
  // Stored before LoadCameraFinish, which reads it to pass on the sensitivity and find the main
  // camera.
  cameraComponent = component;
  LoadCameraFinish();
}

void CameraManager::LoadCameraFinish() {
  // Rebuilt from the stored values on every call. A record the rig already holds stays alive
  // through its shared pointer until the rig fetches again.
  gunShootSensitivity.clear();
  const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  for (const GunConfigStruct& row : GameJson::GunConfigJson) {
    if (!row.IsSniper()) continue;
    // If two sniper rows share a GunID, the first one's record is kept.
    gunShootSensitivity.try_emplace(
        row.GunID, std::make_shared<ShootSentivity>(
                       ShootSentivity{prefs.GetSniperSensitivity(row.GunID), static_cast<float>(row.Sensitivity)}));
  }
  if (cameraComponent) cameraComponent->SetSensitivity(curSensitivity);
  // The camera and its masks stand before anyone hears the rig is ready.
  BuildMasks();
  // Must precede NormalView, which does nothing while MainCamera is null.
  MainCamera = cameraComponent ? cameraComponent->MainCamera() : nullptr;
  NormalView();
  ApplicationFacade::Instance().SendNotification("LOAD_CAMERA_FINISH");
}

void CameraManager::LoadSensitivity() {
  // A second read would overwrite a value the player has set since but not yet saved.
  if (_sensitivityRead) return;
  curSensitivity = GamePrefsHelper::Instance().GetSensitivity();
  _sensitivityRead = true;
}

void CameraManager::BuildMasks() {
  noramlLayerMask = engine::LayerMask::GetMask({"Default", "TransparentFX", "Ignore RayCast", "Water", "Bullet", "Obs",
                                                "Enemy", "Plane", "Bomb", "BattleGold", "Player", "BattleGun"});
  // The player's body and third-person gun are not drawn while popped out.
  shootLayerMask = engine::LayerMask::GetMask(
      {"Default", "TransparentFX", "Ignore RayCast", "Water", "Bullet", "Obs", "Enemy", "Plane", "Bomb", "BattleGold"});
}

void CameraManager::NormalView() {
  if (MainCamera) MainCamera->cullingMask = noramlLayerMask;
}

void CameraManager::ShootView() {
  if (MainCamera) MainCamera->cullingMask = shootLayerMask;
}

// The rig's own value wins once it exists; before that the stored one is read on demand.
float CameraManager::GetSensitivity() {
  if (cameraComponent) return cameraComponent->sensitivity;
  LoadSensitivity();
  return curSensitivity;
}

void CameraManager::SetSensitivity(float value) {
  curSensitivity = engine::Mathf::Clamp01(value);
  _sensitivityRead = true;  // the player's choice now stands for the stored value
  if (cameraComponent) cameraComponent->SetSensitivity(curSensitivity);
}

std::shared_ptr<ShootSentivity> CameraManager::GetSniperSensitivity() {
  auto found = gunShootSensitivity.find(PlayerManager::Instance().playerData.GetSecondId());
  // A gun without a record gets a new default object on each call, so changes made to that object
  // reach no later caller and are not saved.
  return found != gunShootSensitivity.end() ? found->second : std::make_shared<ShootSentivity>();
}

void CameraManager::SetSniperSensitivity(float value) {
  auto found = gunShootSensitivity.find(PlayerManager::Instance().playerData.GetSecondId());
  // Changes the shared record in place, so a rig already holding it uses the new value on its next
  // drag.
  if (found != gunShootSensitivity.end()) found->second->settingSentivity = value;
}

void CameraManager::Save() {
  // Nothing read yet means nothing to save: the stored values stand.
  if (!StoredState::CanSave(_sensitivityRead, "CameraManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetSensitivity(curSensitivity);
  // Only the player's setting is written back; the other half of the record comes from the gun
  // row.
  for (const auto& [gunId, record] : gunShootSensitivity) prefs.SetSniperSensitivity(gunId, record->settingSentivity);
}

void CameraManager::SetSceneCameraParam(const CameraComponent& scene) {
  if (cameraComponent) cameraComponent->CopySceneParam(scene);
}

void CameraManager::LeaveShootView() {
  // Cancelled first: if the player hides 0.1 s after a rifle pop-out, the switch still due at 0.23
  // s would bring the shooting mask and the hand back while in cover.
  PluginExtensions::CancelGracefully(MaskTimer);
  NormalView();
  PlayerManager::Instance().ShowHandActive(false);
  IsShootCamera = false;
}

void CameraManager::SetPlayerTran(engine::Transform* body, int side) {
  if (cameraComponent) cameraComponent->SetPlayerTran(body, side);
}

void CameraManager::SetDirection(int side) {
  if (cameraComponent) cameraComponent->SetDirection(side);
}

void CameraManager::ShootCamera() {
  if (PlayerManager::Instance().GetMainGunIsSniper()) {
    ShootView();
  } else {
    SetCullMask();
  }
  // Set at once, even for a rifle whose mask changes only when the timer fires.
  IsShootCamera = true;
  if (cameraComponent) cameraComponent->Shoot();
}

void CameraManager::SetCullMask() {
  // Keeps at most one switch pending when pop-outs follow each other quickly.
  PluginExtensions::CancelGracefully(MaskTimer);
  // The body and its gun stay drawn while the pop-out turns the player toward the view.
  MaskTimer = Timer::Register(kShootMaskDelay, [this] {
    ShootView();
    PlayerManager::Instance().ShowHandActive(true);
  });
}

void CameraManager::HideCamera() {
  LeaveShootView();
  if (cameraComponent) cameraComponent->Hide();
}

void CameraManager::DragScreen() {
  if (cameraComponent) cameraComponent->OnDrag();
}

void CameraManager::PointDown() {
  if (cameraComponent) cameraComponent->SetOnDragStart();
  GuidanceManager::Instance().TriggerGuidanceBattleUI();
}

void CameraManager::PointUp() {
  if (cameraComponent) cameraComponent->UpShoot();
  GuidanceManager::Instance().CloseTips();
}

bool CameraManager::UpShoot() {
  PlayerManager& player = PlayerManager::Instance();
  // The aim is released without a shot when the player is in cover, because SnipingFire is then
  // not called.
  return player.IsShoot() && player.SnipingFire();
}

void CameraManager::ShootRecoil() {
  if (cameraComponent) cameraComponent->ShootRecoil();
}

void CameraManager::SetBossOffset() {
  if (cameraComponent) cameraComponent->SetBossOffset();
}

void CameraManager::DeathCamera() {
  // Restores the normal mask first, so the fallen player's body is drawn again.
  LeaveShootView();
  if (!cameraComponent) return;
  // Written straight to the rig, past the scene's pitch limits that dragging obeys.
  cameraComponent->y = kDeathPitch;
  // Sets both the target and the camera itself, so a sniper who dies while scoped has no zoom left
  // to run and the pitch is not pulled off 15 degrees.
  cameraComponent->SetCamFieldOfView(cameraComponent->fovMax, true);
  // Only the target changes, so the camera draws back to the death offset over several frames.
  cameraComponent->offset1 = cameraComponent->deathOffset;
}

void CameraManager::SwitchGun(const GunConfigStruct& gun) {
  if (cameraComponent) {
    cameraComponent->SwitchGun(static_cast<float>(gun.SniperLens), static_cast<float>(gun.Recoil),
                               static_cast<float>(gun.RecoilTime));
  }
  // Sent with or without a rig, so listeners still learn of the new gun.
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_CHANGEGUN",
      std::vector<engine::Value>{gun.IsSniper(), GunBaseConfigData::Instance().GetShootTime(gun),
                                 static_cast<float>(gun.SniperLensShow)});
}

bool CameraManager::GetIsDrag() const { return cameraComponent && cameraComponent->isOnDrag; }

void CameraManager::BombRecoil() {
  if (cameraComponent) cameraComponent->BombRecoil();
}

void CameraManager::HurtRecoil() {
  if (cameraComponent) cameraComponent->HurtRecoil();
}

void CameraManager::CameraReset() {
  if (cameraComponent) cameraComponent->Reset();
}
