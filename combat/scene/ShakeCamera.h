#pragma once
// The viewport shake of the rig's camera: while a shake runs, the viewport's
// left and bottom edges jitter `shakeFps` times a second by up to
// shakeDelta x (shakeLevel - 1) of the screen; the right and top edges stay.
// A request during a running shake restarts it with the new level and time.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Rect.h"
#include "engine/render/Camera.h"

class ShakeCamera : public engine::Behaviour {
 public:
  static constexpr float kFirstFrameTime = 0.03f;  // so the first jitter comes on a shake's first frame
  static constexpr float kShakeDelta = 0.005f;

  // `level` scales the jitter; `time` is seconds of game time.
  void shake(float level, float time);

  void Awake() override;
  void Start() override;
  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("shakeLevel", shakeLevel);
    f("setShakeTime", setShakeTime);
    f("shakeFps", shakeFps);
  }

  bool isshakeCamera = false;
  float shakeLevel = 3;
  float setShakeTime = 0.2f;
  float shakeFps = 45;  // jitters per second
  float fps = 45;
  float shakeTime = 0;
  float frameTime = kFirstFrameTime;
  float shakeDelta = kShakeDelta;
  engine::Ref<engine::Camera> selfCamera;
  engine::Rect changeRect{0, 0, 1, 1};

 private:
  // Moves the left and bottom edges, keeping the right and top ones at 1.
  void Apply(float left, float bottom);
};
