#pragma once
// The battle camera rig for the whole run, and the look and scope
// sensitivities with their stored keys ("sensitivity" and
// "sniperSensitivity_" + gun id, 0.5 each). Init loads the rig (the first step
// of the menu's loading chain) and sends "LOAD_CAMERA_FINISH" once it stands.
// The stored sensitivities are read before anything can change or save them,
// so a save never writes defaults over values it has not read. A rig that
// does not arrive is logged and the menu loads without it; a battle then
// refuses to start. It switches the view's culling mask and the rig's modes
// when the player pops out, hides or dies, and forwards the pad's input and
// the recoils to the rig.

#include <map>
#include <memory>
#include <string>

#include "combat/scene/CameraComponent.h"
#include "combat/scene/ShootSentivity.h"
#include "core/data/records/GunConfigStruct.h"
#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "engine/render/Camera.h"

class CameraManager : public Singleton<CameraManager> {
 public:
  const std::string path = "Assets.Project.Prefabs.Camera.CameraComponent.prefab";
  static constexpr float kShootMaskDelay = 0.23f;  // seconds before the rifle's shooting view hides the body

  // Reads "sensitivity", starts loading the rig, drops a pending mask switch, hides the hand.
  void Init();
  // Builds the sniper records and the masks, then sends "LOAD_CAMERA_FINISH".
  void LoadCameraFinish();

  float GetSensitivity();
  void SetSensitivity(float value);
  // The record of the battle's second gun; a fresh default one, not kept, when that gun has none.
  std::shared_ptr<ShootSentivity> GetSniperSensitivity();
  void SetSniperSensitivity(float value);
  void Save();

  void SetSceneCameraParam(const CameraComponent& scene);
  void SetPlayerTran(engine::Transform* body, int side);
  void SetDirection(int side);
  // The pop-out: the sniper's mask switches at once, the rifle's 0.23 s later (with the hand shown).
  void ShootCamera();
  void HideCamera();
  void DeathCamera();
  void DragScreen();
  void PointDown();
  void PointUp();
  // The sniper's shot on release: PlayerManager::SnipingFire while the player is out of cover.
  bool UpShoot();
  void ShootRecoil();
  void SetBossOffset();
  // Sends "BATTLE_VIEW_CHANGEGUN" with [is sniper, shot interval, SniperLensShow].
  void SwitchGun(const GunConfigStruct& gun);
  bool GetIsDrag() const;
  // A grenade or missile explosion, and a hit on the player: forwarded to the rig's shake.
  void BombRecoil();
  void HurtRecoil();
  // Back to neutral after a battle; nothing before the rig exists.
  void CameraReset();

  engine::Ref<CameraComponent> cameraComponent;
  engine::Ref<engine::Camera> MainCamera;
  bool IsShootCamera = false;
  float curSensitivity = 0.5f;
  std::map<int, std::shared_ptr<ShootSentivity>> gunShootSensitivity;  // by sniper GunID
  int noramlLayerMask = 0;
  int shootLayerMask = 0;
  std::shared_ptr<Timer> MaskTimer;

 private:
  friend class Singleton<CameraManager>;
  CameraManager() = default;

  void OnRigLoaded(engine::GameObject* rig);
  void LoadSensitivity();
  void BuildMasks();
  void NormalView();
  void ShootView();
  void SetCullMask();
  // Drops a pending mask switch, normal mask, hand hidden.
  void LeaveShootView();

  bool _sensitivityRead = false;
};
