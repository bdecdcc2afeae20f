/*
 * Plugs the tutorial enemy's own move and attack states into the shared enemy machinery, together
 * with the common death state. It fires the three-blast shotgun burst in place of the rifle burst.
 */
#include "combat/enemies/EnemyGuidanceEnity.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyGuidanceStates.h"
#include "combat/enemies/states/EnemyStateSet.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using GuidanceStates =
    Fsm::EnemyStateSet<EnemyGuidanceEnity, Fsm::EnemyGuidanceMove, Fsm::EnemyGuidanceAttack, Fsm::EnemyDead>;
}  // namespace

void EnemyGuidanceEnity::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  // Cleared on every Init, so permission to shoot never carries over to the object's next use.
  canShoot = false;
  SetMuzzleFlashTime(kMuzzleFlashSeconds);
}

void EnemyGuidanceEnity::InitFsm() { GuidanceStates::Init(*this, sniperFsm, this, EnemyState::None); }

void EnemyGuidanceEnity::ChangeFsmState(EnemyState _state) {
  GuidanceStates::Change(*this, sniperFsm, _state);
}

void EnemyGuidanceEnity::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  // The usual death steps run, but the report goes to EnemyGuidanceDeath, and false leaves the
  // cure particle alone.
  DeathSteps(isHead, rayHitInfo, [this] { EnemyManager::Instance().EnemyGuidanceDeath(this); }, false);
}

void EnemyGuidanceEnity::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) {
  ShotgunBurst(playerHidePoint, targetPos);
}
