#include "combat/scene/CameraComponent.h"

#include <cmath>

#include "engine/core/Math.h"

void CameraComponent::CopySceneParam(const CameraComponent& scene) {
  LeftCamerOffsetRotate = scene.LeftCamerOffsetRotate;
  RightCamerOffsetRotate = scene.RightCamerOffsetRotate;
  initCamRota = scene.initCamRota;
  xLimit = scene.xLimit;
  yLimit = scene.yLimit;
  BossOffsetY = scene.BossOffsetY;
  BossCameraPosOffset = scene.BossCameraPosOffset;
}

void CameraComponent::SetSensitivity(float value) { sensitivity = engine::Mathf::Clamp01(value); }

void CameraComponent::SwitchGun(float lens, float recoil, float recoilTime) {
  constexpr float kDeg2Rad = engine::Mathf::Deg2Rad;
  lensMultiple = lens;
  // Whole angles, not halves: the pitch the scope's zoom has to make up for.
  OffsetFov = std::tan(fovMax * kDeg2Rad) - std::tan(lens * kDeg2Rad);
  curRecoil = {recoil, 0, 0};
  shootRecoilTime = recoilTime;
}

void CameraComponent::BombRecoil() {
  if (shakeCameraComponent) shakeCameraComponent->shake(10, 0.4f);
}

void CameraComponent::HurtRecoil() {
  if (shakeCameraComponent) shakeCameraComponent->shake(3, 0.2f);
}

engine::Camera* CameraComponent::MainCamera() const { return cameras.empty() ? nullptr : cameras.front().get(); }

engine::Vector3 CameraComponent::CoverOffset() const {
  const engine::Vector3& b = _bossCameraPosOffset;
  return {(camOffset.x + b.x) * direction, camOffset.y + b.y, camOffset.z + b.z};
}

void CameraComponent::SetCamFieldOfView(float value, bool now) {
  fov = engine::Mathf::Clamp(value, fovMin, fovMax);
  if (now && MainCamera()) MainCamera()->fieldOfView = fov;
}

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
