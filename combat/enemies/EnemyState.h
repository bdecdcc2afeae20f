#pragma once
// The state of an enemy, mirrored into its animator's integer "EnemyState".

enum class EnemyState {
  None = -1,
  Run = 0,
  SquatIdle = 1,
  SquatLooking = 2,
  Shoot = 3,
  StandbyLooking = 4,
  Dead = 5,
  WalkLook = 6,
  StandLook = 7,
  ShowUp = 8,
};
