/*
 * Moves the battle camera by chasing targets. Drags, pop-outs, hides and cover changes mostly
 * write wanted values (x and y for the look, offset1 for the place, fov for the zoom), and Update
 * brings the pivot, offset and main camera toward them. offset trails offset1 at curSpeed, so code
 * that wants a smooth change of place writes offset1 and leaves offset alone. direction holds the
 * side as a signed factor that mirrors the x of both offsets. SetPlayerTran must supply a body
 * before the rig follows anything, and SwitchGun must come before a sniper's Shoot, which reads
 * lensMultiple and OffsetFov.
 */
#include "combat/scene/CameraComponent.h"

#include <cmath>

#include "combat/battle/TimerBattleManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/PointManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

constexpr float kGlideDone = 0.05f;        // metres between the offset and the cover offset that end a glide
constexpr float kFollowLift = 1;           // metres above the body's feet the rig follows
constexpr float kPivotFrames = 60;         // RotaSpeed is a factor per 1/60 s
constexpr float kScopePitchRate = 8;       // per second, toward the scope's pitch
constexpr float kFovRate = 60;             // per second, toward the target field of view
constexpr float kDirectionDelay = 0.3f;    // seconds of battle time before the side glide starts
constexpr const char* kDirectionTimer = "CameraSetDirection";
constexpr float kBossViewSeconds = 1;
constexpr float kBossYawSpeed = 10;        // degrees per second back to the middle

void Send(const char* name, engine::Value body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

bool IsSniperInHand() { return PlayerManager::Instance().GetMainGunIsSniper(); }

}  // namespace

void CameraComponent::CopySceneParam(const CameraComponent& scene) {
  LeftCamerOffsetRotate = scene.LeftCamerOffsetRotate;
  RightCamerOffsetRotate = scene.RightCamerOffsetRotate;
  initCamRota = scene.initCamRota;
  xLimit = scene.xLimit;
  yLimit = scene.yLimit;
  BossOffsetY = scene.BossOffsetY;
  BossCameraPosOffset = scene.BossCameraPosOffset;
}

void CameraComponent::SetSensitivity(float value) { sensitivity = Mathf::Clamp01(value); }

void CameraComponent::SwitchGun(float lens, float recoil, float recoilTime) {
  constexpr float kDeg2Rad = Mathf::Deg2Rad;
  // With fovMax 60 and a lens of 20, OffsetFov becomes 1.732 - 0.364 = 1.368, which Shoot and
  // UpShoot apply as degrees of pitch.
  lensMultiple = lens;
  // Whole angles, not halves: the pitch the scope's zoom has to make up for.
  OffsetFov = std::tan(fovMax * kDeg2Rad) - std::tan(lens * kDeg2Rad);
  curRecoil = {recoil, 0, 0};
  shootRecoilTime = recoilTime;
  sniperSensitivity = CameraManager::Instance().GetSniperSensitivity();
}

void CameraComponent::BombRecoil() {
  if (shakeCameraComponent) shakeCameraComponent->shake(10, 0.4f);
}

void CameraComponent::HurtRecoil() {
  if (shakeCameraComponent) shakeCameraComponent->shake(3, 0.2f);
}

void CameraComponent::ShootRecoil() {
  if (IsSniperInHand() && camRecoillTran) {
    engine::Transform* recoil = camRecoillTran.get();
    engine::Tweens::Kill(recoil);
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::LocalRotate(recoil, -curRecoil, shootRecoilTime / 6))
        .Append(engine::Tweens::LocalRotate(recoil, Vector3::zero, shootRecoilTime * 5 / 6));
  }
  Send("BATTLE_VIEW_SHOOTANIM");
}

engine::Camera* CameraComponent::MainCamera() const { return cameras.empty() ? nullptr : cameras.front().get(); }

// Only x is mirrored by the side: a camOffset.x of -0.5 gives -0.4 at direction 0.8 and 0.4 at
// direction -0.8, before any boss offset.
engine::Vector3 CameraComponent::CoverOffset() const {
  const Vector3& b = _bossCameraPosOffset;
  return {(camOffset.x + b.x) * direction, camOffset.y + b.y, camOffset.z + b.z};
}

// The height adds camOffset.y to the shoot position's own: 0.45 + 0.3 = 0.75 with the default
// values and no boss offset.
engine::Vector3 CameraComponent::PopOutOffset() const {
  const Vector3& b = _bossCameraPosOffset;
  const Vector3& s = direction > 0 ? rightShootPos : leftShootPos;
  return {direction * (s.x + b.x), s.y + (b.y + camOffset.y), s.z + b.z};
}

void CameraComponent::SetCamFieldOfView(float value, bool now) {
  fov = Mathf::Clamp(value, fovMin, fovMax);
  if (now && MainCamera()) MainCamera()->fieldOfView = fov;
}

float CameraComponent::SideFactor(int side) const {
  return side > 0 ? RightPos * static_cast<float>(side) : LeftPos * static_cast<float>(side);
}

float CameraComponent::SideYaw() const { return Dir > 0 ? RightCamerOffsetRotate : LeftCamerOffsetRotate; }

// yLimit keeps its larger angle in x, the reverse of xLimit, so the two are passed swapped to give
// Clamp its lower bound first.
void CameraComponent::ClampPitch() { y = Mathf::Clamp(y, yLimit.y, yLimit.x); }

// Equal offsets mean there is no glide to run on the first frame.
void CameraComponent::Start() { offset = offset1 = {camOffset.x * direction, camOffset.y, camOffset.z}; }

void CameraComponent::Reset() {
  bossOffset_Y = 0;
  _bossCameraPosOffset = {0, 0, 0};
  x = y = 0;
  curCameraState = CameraState::None;
  direction = 1;
  offset = offset1 = camOffset;
  SetCamFieldOfView(fovMax, true);
  isOnDrag = false;
}

// ---- the frame

void CameraComponent::Update() {
  const float dt = engine::Time::deltaTime;
  if (isOnDrag) {
    RayCheck();
  } else if ((rayTickTime -= dt) <= 0) {
    rayTickTime = kRayInterval;
    RayCheck();
  }
  // The glide after a cover change runs on unscaled time, so slow motion does not stretch it. It
  // moves the target offset1; the visible offset follows below.
  if (IsMove) {
    offset1 = Vector3::MoveTowards(offset1, CoverOffset(), engine::Time::unscaledDeltaTime * deviSpeed);
    if (Vector3::Distance(offset1, CoverOffset()) <= kGlideDone) IsMove = false;
  }
  const float timeScale = engine::Time::timeScale;
  // Dividing by the time scale turns the look at the same real speed in slow motion, and the check
  // keeps a stopped game from dividing by zero. At 60 frames per second the factor is RotaSpeed
  // itself, 0.35 by default.
  if (timeScale != 0 && RotateTran) {
    RotateTran->SetLocalRotation(Quaternion::Slerp(RotateTran->localRotation(), Quaternion::Euler(y, x, 0),
                                                   RotaSpeed * engine::Time::smoothDeltaTime / timeScale * kPivotFrames));
  }
  if (engine::Transform* body = _tran.get()) {
    targetPos = Vector3::MoveTowards(targetPos, body->position() + Vector3{0, kFollowLift, 0}, dt * playerSpeed);
    // In cover the offset eases in, covering a share of the gap each frame; popped out or changing
    // cover it moves at a steady curSpeed metres per second.
    offset = curCameraState == CameraState::None ? Vector3::Slerp(offset, offset1, dt * curSpeed)
                                                 : Vector3::MoveTowards(offset, offset1, dt * curSpeed);
    Quaternion pivot = RotateTran ? RotateTran->rotation() : Quaternion::identity;
    // The offset is turned by the pivot, so the camera orbits the followed point as the player
    // looks around.
    transform()->SetPosition(targetPos + pivot * offset);
    // The rig's own yaw swings to the current side separately from the dragged look. With side
    // yaws of 10 and -10, SetPlayerTran sets camOffsetSpeed to 20, so a full change of side takes
    // one second.
    transform()->SetLocalRotation(Quaternion::RotateTowards(
        transform()->localRotation(), Quaternion::Euler(initCamRota.x, initCamRota.y + SideYaw(), initCamRota.z),
        camOffsetSpeed * dt));
    ShowHpManager::Instance().Update(dt);
    PointManager::Instance().Update(dt);
  }
  UpdateFieldOfView(dt);
}

// The ray is cast before the aim is read, so the answer belongs to this check. Outside a running
// battle no ray is cast and the aim is read as it stands.
void CameraComponent::RayCheck() {
  PlayerManager& player = PlayerManager::Instance();
  if (GameGlobalData::IsBattleRunning()) player.RayHit();
  bool aim = player.IsAimAtEnemy();
  if (aim == tempIsAim) return;
  tempIsAim = aim;
  Send("BATTLE_VIEW_AIMCOLOR", engine::Value(aim));
}

// Outside a sniper's pop-out the view closes on fov by dt * 60 of the gap, which is all of it in a
// frame of 1/60 s. The scope instead zooms at a constant rate: with fovMax 60, a lens of 20 and
// StandTime 0.333 that is about 120 degrees per second, or 2 degrees in such a frame.
void CameraComponent::UpdateFieldOfView(float dt) {
  engine::Camera* camera = MainCamera();
  if (!camera) return;
  if (curCameraState != CameraState::Shoot || !IsSniperInHand()) {
    camera->fieldOfView = Mathf::Lerp(camera->fieldOfView, fov, dt * kFovRate);
    return;
  }
  float current = camera->fieldOfView;
  // Once the zoom has arrived the pitch is no longer pulled toward targetOffset, which leaves it
  // to the player's drags.
  if (current <= fov) return;
  // A zoom time of 0 (a gun row without StandUpTimeMutil) zooms in at once.
  float step = StandTime > 0 ? (fovMax - lensMultiple) / StandTime * dt : current - fov;
  // The last step is shortened to land exactly on fov, and the pitch lands on its target in the
  // same frame.
  if (current - step < fov) {
    step = current - fov;
    y = targetOffset;
  }
  camera->fieldOfView = current - step;
  y = Mathf::Lerp(y, targetOffset, dt * kScopePitchRate);
  ClampPitch();
}

// ---- the player

void CameraComponent::SetPlayerTran(engine::Transform* body, int side) {
  x = y = 0;
  Dir = side;
  direction = SideFactor(side);
  camOffsetSpeed = std::abs(LeftCamerOffsetRotate) + std::abs(RightCamerOffsetRotate);
  offset = offset1 = {camOffset.x * direction, camOffset.y, camOffset.z};
  SetCamFieldOfView(fovMax, true);
  sniperSensitivity = CameraManager::Instance().GetSniperSensitivity();
  // With a body given, the rig is placed and turned at once rather than gliding over from where it
  // last stood. It starts level with the body's own position; Update then raises it by
  // kFollowLift.
  if (body) {
    initCamRota.y = body->localEulerAngles().y;
    transform()->SetLocalRotation(Quaternion::Euler(initCamRota.x, initCamRota.y + SideYaw(), initCamRota.z));
    targetPos = body->position();
    Quaternion pivot = RotateTran ? RotateTran->rotation() : Quaternion::identity;
    transform()->SetPosition(targetPos + pivot * offset);
  }
  _tran = body;
}

void CameraComponent::SetDirection(int side) {
  curCameraState = CameraState::Move;
  x = 0;
  Dir = side;
  y = bossOffset_Y;
  direction = SideFactor(side);
  // The callback holds a Ref and tests it, since the rig may be gone when the timer fires.
  engine::Ref<CameraComponent> self = this;
  TimerBattleManager::Instance().AddTimer(kDirectionTimer, kDirectionDelay, [self] {
    if (!self) return;
    self->IsMove = true;
    self->curSpeed = self->deviSpeed;
  });
}

void CameraComponent::SetOnDragStart() {
  isOnDrag = true;
  // Sent whether or not the aim has changed, unlike in RayCheck.
  Send("BATTLE_VIEW_AIMCOLOR", engine::Value(PlayerManager::Instance().IsAimAtEnemy()));
}

void CameraComponent::OnDrag() {
  isOnDrag = true;
  PlayerManager& player = PlayerManager::Instance();
  if (player.playerData.isDeath()) return;
  // Drags divide by the time scale; with time stopped (an ad is open) there is nothing to turn.
  const float timeScale = engine::Time::timeScale;
  if (timeScale == 0) return;
  float speed;
  if (IsSniperInHand() && curCameraState == CameraState::Shoot) {
    float base = touchSpeed * sniperSensitivity->configSentivity;
    speed = base * 0.5f + sniperSensitivity->settingSentivity * base;
  } else {
    // The setting scales the speed between half and one and a half times touchSpeed: 42 gives 21
    // at sensitivity 0, 42 at 0.5 and 63 at 1.
    speed = touchSpeed * 0.5f + touchSpeed * sensitivity;
  }
  float step = speed * engine::Time::smoothDeltaTime / timeScale;
  x += engine::Input::GetAxisRaw("Mouse X") * step;
  // Subtracted because a positive pitch looks down, while moving the finger up should look up.
  y -= engine::Input::GetAxisRaw("Mouse Y") * step;
  ClampPitch();
  x = Mathf::Clamp(x, xLimit.x, xLimit.y);
}

void CameraComponent::UpShoot() {
  isOnDrag = false;
  Send("BATTLE_VIEW_AIMCOLOR", engine::Value(PlayerManager::Instance().IsAimAtEnemy()));
  engine::Camera* camera = MainCamera();
  if (!IsSniperInHand() || !camera || camera->fieldOfView == fovMax) return;
  // Gives back the pitch that Shoot took off for the scope: a pitch of 5 with OffsetFov 1.368 was
  // drawn to 3.632 and returns to 5. A main camera at exactly fovMax has no zoom to undo and has
  // already returned above.
  y += OffsetFov;
  ClampPitch();
}

void CameraComponent::Shoot() {
  curCameraState = CameraState::Shoot;
  curSpeed = hideSpeed;
  offset1 = PopOutOffset();
  Send("BATTLE_VIEW_ISSBIPERSHOOT", engine::Value(true));
  if (!IsSniperInHand()) return;
  sniperSensitivity = CameraManager::Instance().GetSniperSensitivity();
  const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetCurGunData();
  StandTime = gun ? static_cast<float>(gun->StandUpTimeMutil) * 0.333f : 0;
  fov = Mathf::Clamp(lensMultiple, fovMin, fovMax);
  // The zoom starts from a partly narrowed view: fovMax 60 and a lens of 20 give 60 - (30 - 20) =
  // 50, leaving 30 degrees for UpdateFieldOfView to cover.
  if (engine::Camera* camera = MainCamera()) camera->fieldOfView = fovMax - (fovMax * 0.5f - lensMultiple);
  targetOffset = y - OffsetFov;
}

// Leaving the Shoot state also ends the scope's zoom branch, so the view widens back to fovMax.
// curSpeed keeps its last value and sets the pace of the return.
void CameraComponent::Hide() {
  curCameraState = CameraState::None;
  offset1 = CoverOffset();
  fov = Mathf::Max(fovMax, fovMin);
  Send("BATTLE_VIEW_ISSBIPERSHOOT", engine::Value(false));
}

void CameraComponent::SetBossOffset() {
  bossOffset_Y = BossOffsetY;
  // Set before Hide runs at the end of the pitch tween, because Hide takes the cover offset that
  // includes it.
  _bossCameraPosOffset = BossCameraPosOffset;
  engine::Ref<CameraComponent> self = this;
  engine::Tweens::To<float>([self] { return self ? self->y : 0.0f; },
                            [self](const float& v) {
                              if (self) self->y = v;
                            },
                            bossOffset_Y, kBossViewSeconds, this)
      .OnComplete([self] {
        if (self) self->Hide();
      });
  // The yaw returns at a fixed rate, so its time depends on the angle: from 25 degrees it takes
  // 2.5 s, well after the one-second pitch tween has finished.
  engine::Tweens::To<float>([self] { return self ? self->x : 0.0f; },
                            [self](const float& v) {
                              if (self) self->x = v;
                            },
                            0.0f, std::abs(x) / kBossYawSpeed, this);
}
