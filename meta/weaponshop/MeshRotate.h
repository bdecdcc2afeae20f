#pragma once
// The turntable under the preview stage's gun models: turns a fixed step
// every frame, follows a horizontal drag instead, and turns on by itself
// again a moment after the finger leaves. While the game's time scale is 0
// (an ad is open) it stands still.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class MeshRotate : public engine::Behaviour {
 public:
  float rotaSpeed = 1;     // degrees per frame about the local up axis
  float drageSpeed = 300;  // degrees per unit of drag step
  bool isDrage = false;
  float x = 0;             // the last drag step
  float delayTime = 0.5f;  // seconds of game time from the finger leaving to turning on again
  std::shared_ptr<Timer> upTimer;
  bool isPause = false;

  void Update() override;
  // Turns with this frame's horizontal pointer movement.
  void OnDrage();
  void ExitDrage();
  // Stops turning and faces the model forward again.
  void PauseRotate();
  void ResumeRotate() { isPause = false; }

  void Reflect(engine::Fields& f) override {
    f("rotaSpeed", rotaSpeed);
    f("drageSpeed", drageSpeed);
    f("delayTime", delayTime);
  }
  void OnDestroy() override;
};
