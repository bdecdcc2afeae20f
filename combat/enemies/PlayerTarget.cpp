#include "combat/enemies/PlayerTarget.h"

#include "combat/enemies/EnemyEnity.h"
#include "combat/player/PlayerManager.h"

// The player's damage, exposure, aim and cover tips wait on PlayerManager's Hurt, IsShoot, IsAimAtEnemy,
// GetPlayerHitPos, the tip operations and PlayerEnity.CurPlayerHidePoint.

namespace PlayerTarget {

engine::Vector3 HitPosition(const EnemyEnity& asker) {
  const PlayerEnity* body = PlayerManager::Instance().playerEnity.get();
  if (body && body->HideHitTran) return body->HideHitTran->position();
  return asker.transform()->position();
}

PlayerHidePoint* CoverPoint() { return nullptr; }

engine::Vector3 BodyPosition() {
  const PlayerEnity* body = PlayerManager::Instance().playerEnity.get();
  return body ? body->transform()->position() : engine::Vector3::zero;
}

bool IsShoot() { return false; }
bool IsAimAtEnemy() { return false; }
bool Hurt(int, const std::string&, bool, bool) { return false; }
void MoveTipsHandle(PlayerHidePoint*, EnemyEnity*) {}
void CanelTipHandle(PlayerHidePoint*, EnemyEnity*) {}
void GrenadeEnemyAttack(PlayerHidePoint* target) { PlayerManager::Instance().grenadeHidePoint = target; }
void CanelGrenadeEnemyAttack() { PlayerManager::Instance().grenadeHidePoint = nullptr; }

}  // namespace PlayerTarget
