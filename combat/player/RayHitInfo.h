#pragma once
// The aim result: what the crosshair's sphere cast hit last. One instance for
// the run, cleared at the start of every cast.

#include "engine/physics/RaycastHit.h"

class RayHitInfo {
 public:
  bool IsColider = false;  // the last cast hit a collider on "Enemy" or "Defence", or a breakable obstacle
  engine::RaycastHit RayInfo;
  bool IsShooterColider = false;  // cleared by every cast; nothing sets it
};
