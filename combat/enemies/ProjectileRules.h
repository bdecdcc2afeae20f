#pragma once
// What the enemy projectiles look at: the layers of their rays and contacts,
// by the project's layer names, and how far the player's cover point is from
// where an explosive was aimed.

#include "engine/core/Math.h"

namespace ProjectileRules {
// A bullet's ray while the player is out of cover: the ground, the player and shields.
int OutOfCover();
// While the player hides: cover and scenery stop bullets too.
int InCover();
int PlayerLayer();
// A missile's trigger ignores what is on this layer.
int EnemyLayer();
// Metres between the player's current cover point and `target`; infinite without one.
float PlayerCoverDistance(const engine::Vector3& target);
}  // namespace ProjectileRules
