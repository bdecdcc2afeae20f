#pragma once
// Where the enemies aim: the player's hit position, cover point and body,
// each with a fallback while the player has no body.

#include "combat/scene/SceneMarkers.h"
#include "engine/core/Math.h"

class EnemyEnity;

namespace PlayerTarget {

// The player's hit position (exposed or in cover); the asker's own position without a body.
engine::Vector3 HitPosition(const EnemyEnity& asker);
// The cover point the player holds or runs to; none without a body.
PlayerHidePoint* CoverPoint();
// The player's body position; the origin without a body.
engine::Vector3 BodyPosition();

}  // namespace PlayerTarget
