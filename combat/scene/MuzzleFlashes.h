#pragma once
// A gun's muzzle flash: `init` shows `obj` for `t` seconds. A flash already
// showing is not extended, and a muzzle that is not active in the scene does
// not flash. Used by the player's guns and by every enemy that fires.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

class MuzzleFlashes : public engine::Behaviour {
 public:
  void init();

  void OnEnable() override;
  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("t", t);
    f("obj", obj);
    f("ignScale", ignScale);
  }

  float t = 0.4f;  // seconds a flash shows
  engine::Ref<engine::GameObject> obj;
  float destroyTime = 0;  // seconds left of the running flash
  bool ignScale = false;  // count unscaled time
};
