#pragma once
// What the enemies ask of the player and tell it: where to aim (the hit
// position, the cover point, the body), whether the player is exposed, the
// hits they land and the cover tips. Each answer has a fallback while the
// player has no body.

#include <string>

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
// The battle runs and the player is out of cover.
bool IsShoot();
bool IsAimAtEnemy();
// Whether the hit counted.
bool Hurt(int atk, const std::string& enemyId, bool isBokenScreen, bool isNoDefence);
void MoveTipsHandle(PlayerHidePoint* target, EnemyEnity* enemy);
void CanelTipHandle(PlayerHidePoint* target, EnemyEnity* enemy);
void GrenadeEnemyAttack(PlayerHidePoint* target);
void CanelGrenadeEnemyAttack();

}  // namespace PlayerTarget
