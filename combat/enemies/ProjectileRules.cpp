/*
 * Turns layer names into the values physics code needs and measures against the player's cover.
 * The masks are bit sets for rays, the single layers are plain numbers, so one cannot stand in for
 * the other.
 */
#include "combat/enemies/ProjectileRules.h"

#include "combat/player/PlayerManager.h"
#include "engine/physics/LayerMask.h"

namespace ProjectileRules {

int OutOfCover() { return engine::LayerMask::GetMask({"Plane", "Player", "Defence"}); }
int InCover() { return engine::LayerMask::GetMask({"Default", "Obs", "Plane", "Player", "Defence"}); }
int PlayerLayer() { return engine::LayerMask::NameToLayer("Player"); }
int EnemyLayer() { return engine::LayerMask::NameToLayer("Enemy"); }

float PlayerCoverDistance(const engine::Vector3& target) {
  const PlayerEnity* player = PlayerManager::Instance().playerEnity.get();
  const PlayerHidePoint* point = player ? player->CurPlayerHidePoint.get() : nullptr;
  // Infinity makes a "within this radius" test fail without a separate check.
  return point ? engine::Vector3::Distance(point->transform()->position(), target) : engine::Mathf::Infinity;
}

}  // namespace ProjectileRules
