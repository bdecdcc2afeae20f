/*
 * Passes the one thrown-weapon token around through the enemy manager's can-throw flag: taking it
 * clears the flag and shows the warnings, returning it raises the flag and hides the marker.
 */
#include "combat/enemies/EnemyThrower.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"

bool EnemyThrower::TryTakeToken(PlayerHidePoint* target) {
  EnemyManager& enemies = EnemyManager::Instance();
  if (!enemies.GetCanThrowBombing()) return false;
  IsReadyBombing = true;
  enemies.SetCanThrowBombing(false);
  AttackWarning(2);
  enemies.ShowBombWarnning(target);
  PlayerManager::Instance().GrenadeEnemyAttack(target);
  return true;
}

void EnemyThrower::ReturnToken(bool isStateChange) {
  EnemyManager& enemies = EnemyManager::Instance();
  // A raised flag means the token is already back, so a second return changes nothing.
  if (!HoldsToken() || enemies.GetCanThrowBombing()) return;
  ForgetToken();
  ReturnThrowToken();
  if (isStateChange) StopAttack();
}

void EnemyThrower::ReturnThrowToken() {
  EnemyManager::Instance().SetCanThrowBombing(true);
  EnemyManager::Instance().HideBombWarnning();
}

void EnemyThrower::ChangeFsmState(EnemyState _state) {
  // Settled before the machine changes, while HoldsToken still answers for the old state.
  ReturnToken(true);
  ChangeKindState(_state);
}
