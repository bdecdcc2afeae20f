#pragma once

// The kind of attack an enemy warns of; picks the icon group its warning shows.
enum class HurtWarningType {
  Normal = 0,
  Grenader = 1,
  Cure = 2,
  Missile = 3,
  MissileRoket = 4,
};
