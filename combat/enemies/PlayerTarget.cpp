/*
 * Reads the player through PlayerManager afresh on each call, so a position is a snapshot and
 * callers must ask again to follow a moving player.
 */
#include "combat/enemies/PlayerTarget.h"

#include "combat/enemies/EnemyEnity.h"
#include "combat/player/PlayerManager.h"

namespace PlayerTarget {

engine::Vector3 HitPosition(const EnemyEnity& asker) {
  if (const engine::Transform* hit = PlayerManager::Instance().GetPlayerHitPos()) return hit->position();
  return asker.transform()->position();
}

PlayerHidePoint* CoverPoint() {
  const PlayerEnity* body = PlayerManager::Instance().playerEnity.get();
  // Null also means a body without a current cover point.
  return body ? body->CurPlayerHidePoint.get() : nullptr;
}

engine::Vector3 BodyPosition() {
  const PlayerEnity* body = PlayerManager::Instance().playerEnity.get();
  return body ? body->transform()->position() : engine::Vector3::zero;
}

}  // namespace PlayerTarget
