#pragma once
// On every enemy template: watches the enemy's horizontal place on the battle
// camera's screen and asks PointManager to show its off-screen marker when it
// leaves to the left or right, and to take it back when it returns. It leaves
// 1 % beyond the edge and returns at the edge, so an enemy at the edge keeps
// its state instead of flickering. A dead enemy leaving the screen gets no
// marker.
//
// Every life of a pooled enemy starts afresh: the first frame after it is
// shown again decides from where the enemy then stands.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class EnemyEnity;

class PointRendering : public engine::Behaviour {
 public:
  static constexpr float kMargin = 0.01f;  // of the viewport width

  void OnEnable() override { _fresh = true; }
  void Update() override;

  void Reflect(engine::Fields& f) override { f("enemy", enemy); }

  engine::Ref<EnemyEnity> enemy;
  bool isRendering = true;  // the enemy was last seen on screen

 private:
  bool _fresh = true;  // the first frame of this life
};
