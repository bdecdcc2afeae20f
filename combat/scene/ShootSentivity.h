#pragma once
// The scope sensitivity of one sniper gun: the player's setting (0..1) and the
// gun's own factor from the gun table.

struct ShootSentivity {
  float settingSentivity = 0.5f;
  float configSentivity = 1;
};
