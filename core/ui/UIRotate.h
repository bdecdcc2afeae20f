#pragma once
// A constant spin: every frame the local rotation is the game time since
// start times `m_speed`, in radians, about each enabled axis (the others
// 0). With the defaults it turns about z at 1.1 radians a second.

#include "engine/core/Component.h"

class UIRotate : public engine::Behaviour {
 public:
  bool IsTurn = false;   // set when the component starts
  float m_speed = 1.1f;  // radians per second of game time
  bool m_x = false;
  bool m_y = false;
  bool m_z = true;

  void Start() override { IsTurn = true; }
  void Update() override;
  void Reflect(engine::Fields& fields) override;
};
