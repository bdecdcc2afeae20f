#pragma once
// The component on the root of the battle camera rig, loaded once per run.
// Below it: the look pivot, the recoil transform and the cameras (the first is
// the battle's main camera). Every frame it times the crosshair's ray check
// (every frame while a finger is on the pad, else every 0.2 s; the HUD hears
// of aim changes), glides to the side of a new cover point, turns the pivot
// toward the dragged yaw and pitch, follows the player's body between its
// cover and pop-out offsets, re-places the screen overlays and zooms the
// sniper's scope. The same component placed on a child of a level's area
// object is that scene's camera tuning, copied into the rig when the scene is
// read. Everything but the frame update is called through CameraManager.

#include <memory>
#include <vector>

#include "combat/scene/ShakeCamera.h"
#include "combat/scene/ShootSentivity.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class CameraComponent : public engine::Behaviour {
 public:
  enum class CameraState { None = 0, Shoot = 1, Move = 2 };

  // Side yaw offsets, base rotation, yaw and pitch limits and boss view of a scene's tuning.
  void CopySceneParam(const CameraComponent& scene);
  // Look sensitivity, clamped to [0, 1].
  void SetSensitivity(float value);
  // Neutral angles and offsets between battles; the main camera at fovMax.
  void Reset();
  // Target field of view clamped to [fovMin, fovMax]; `now` also sets the main camera's.
  void SetCamFieldOfView(float value, bool now);
  // The gun's scope lens (degrees), scope kick (degrees) and kick time (seconds).
  void SwitchGun(float lens, float recoil, float recoilTime);
  // Viewport shakes: level 10 for 0.4 s after an explosion, level 3 for 0.2 s on a hit.
  void BombRecoil();
  void HurtRecoil();
  // The scope's kick (sniper only), then "BATTLE_VIEW_SHOOTANIM" for every shot.
  void ShootRecoil();
  engine::Camera* MainCamera() const;
  engine::Vector3 CoverOffset() const;
  engine::Vector3 PopOutOffset() const;

  // Follows `body` from now on, leaning out to `side` (-1 left, 1 right).
  void SetPlayerTran(engine::Transform* body, int side);
  // A cover change begins: the view glides to the new side 0.3 s of battle time later.
  void SetDirection(int side);
  void SetOnDragStart();
  // One drag step of the pad; skipped at time scale 0.
  void OnDrag();
  void UpShoot();
  // Pop out ("BATTLE_VIEW_ISSBIPERSHOOT" true; the sniper's scope zooms in) and back to cover.
  void Shoot();
  void Hide();
  // The boss fight's pitch and lift, tweened in over 1 s.
  void SetBossOffset();

  void Start() override;
  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("RotateTran", RotateTran);
    f("camRecoillTran", camRecoillTran);
    f("cameras", cameras);
    f("shakeCameraComponent", shakeCameraComponent);
    f("LeftCamerOffsetRotate", LeftCamerOffsetRotate);  // degrees of rig yaw with the player on the left
    f("RightCamerOffsetRotate", RightCamerOffsetRotate);
    f("initCamRota", initCamRota);
    f("camOffset", camOffset);
    f("LeftPos", LeftPos);
    f("RightPos", RightPos);
    f("leftShootPos", leftShootPos);
    f("rightShootPos", rightShootPos);
    f("deathOffset", deathOffset);
    f("touchSpeed", touchSpeed);
    f("sensitivity", sensitivity);
    f("fovMin", fovMin);
    f("fovMax", fovMax);
    f("deviSpeed", deviSpeed);
    f("playerSpeed", playerSpeed);
    f("hideSpeed", hideSpeed);
    f("RotaSpeed", RotaSpeed);
    f("xLimit", xLimit);
    f("yLimit", yLimit);
    f("BossOffsetY", BossOffsetY);
    f("BossCameraPosOffset", BossCameraPosOffset);
  }

  engine::Ref<engine::Transform> RotateTran;      // look pivot
  engine::Ref<engine::Transform> camRecoillTran;  // sniper kick
  std::vector<engine::Ref<engine::Camera>> cameras;
  engine::Ref<ShakeCamera> shakeCameraComponent;

  float LeftCamerOffsetRotate = 10;
  float RightCamerOffsetRotate = -10;
  engine::Vector3 initCamRota{0, 0, 0};  // Euler degrees
  engine::Vector3 camOffset{-0.5f, 0.3f, -2};
  float LeftPos = 0.8f;
  float RightPos = 0.8f;
  engine::Vector3 leftShootPos{-0.67f, 0.45f, -2};
  engine::Vector3 rightShootPos{-0.67f, 0.45f, -2};
  engine::Vector3 deathOffset{0, 0.3f, -6};
  float touchSpeed = 42;
  float sensitivity = 0.5f;
  std::shared_ptr<ShootSentivity> sniperSensitivity = std::make_shared<ShootSentivity>();
  float fovMin = 10;
  float fovMax = 60;
  float deviSpeed = 8;
  float playerSpeed = 8;
  float hideSpeed = 10;
  float RotaSpeed = 0.35f;       // pivot turning factor per 1/60 s
  float camOffsetSpeed = 1;      // degrees per second
  engine::Vector2 xLimit{0, 0};  // yaw (lower, upper)
  engine::Vector2 yLimit{0, 0};  // pitch (upper, lower)
  float BossOffsetY = -12.5f;
  engine::Vector3 BossCameraPosOffset{0, 0, 0};

  // per gun
  float lensMultiple = 0;
  float OffsetFov = 0;
  engine::Vector3 curRecoil{1, 1, 1};
  float shootRecoilTime = 0.04f;
  float StandTime = 0.333f;

  // state
  float x = 0;  // yaw requested by dragging, degrees
  float y = 0;  // pitch, degrees (positive = down)
  int Dir = 1;
  float direction = 0.8f;
  engine::Vector3 offset;
  engine::Vector3 offset1;
  engine::Vector3 targetPos;
  float curSpeed = 0;
  bool IsMove = false;
  CameraState curCameraState = CameraState::None;
  float fov = 60;
  float targetOffset = 0;
  bool isOnDrag = false;
  bool tempIsAim = false;
  float rayTickTime = 0;
  float bossOffset_Y = 0;
  engine::Vector3 _bossCameraPosOffset{0, 0, 0};
  engine::Ref<engine::Transform> _tran;  // the player's body, once built

 private:
  static constexpr float kRayInterval = 0.2f;  // seconds between ray checks without a finger on the pad

  void RayCheck();
  void UpdateFieldOfView(float dt);
  // `RightPos` x side on the right, `LeftPos` x side on the left.
  float SideFactor(int side) const;
  float SideYaw() const;
  void ClampPitch();
};
