/*
 * Counts a shake down in Update and, at most once per jitter interval, moves the camera's viewport
 * edges at random; when time runs out the full viewport is restored.
 */
#include "combat/scene/ShakeCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ShakeCamera::Awake() {
  selfCamera = GetComponent<engine::Camera>();
  changeRect = {0, 0, 1, 1};
}

void ShakeCamera::Start() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = kFirstFrameTime;
  shakeDelta = kShakeDelta;
}

void ShakeCamera::shake(float level, float time) {
  shakeLevel = level;
  setShakeTime = time;
  shakeTime = time;
  isshakeCamera = true;
}

void ShakeCamera::Update() {
  if (!isshakeCamera || shakeTime <= 0) return;
  shakeTime -= engine::Time::deltaTime;
  if (shakeTime <= 0) {
    Apply(0, 0);
    isshakeCamera = false;
    // Reloads shakeTime for the next run; the cleared flag keeps Update idle meanwhile.
    Start();
    return;
  }
  frameTime += engine::Time::deltaTime;
  if (static_cast<double>(frameTime) <= 1.0 / static_cast<double>(fps)) return;
  frameTime = 0;
  float r1 = engine::Random::Range(0.0f, 1.0f);
  float r2 = engine::Random::Range(0.0f, 1.0f);
  // At level 3 the offset runs from -0.005 (draw 0) to 0.01 (draw 1).
  Apply(shakeDelta * (shakeLevel * r1 - 1), shakeDelta * (shakeLevel * r2 - 1));
}

void ShakeCamera::Apply(float left, float bottom) {
  changeRect = engine::Rect::MinMax(left, bottom, 1, 1);
  if (selfCamera) selfCamera->rect = changeRect;
}
