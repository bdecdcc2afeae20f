/*
 * Adds the shotgun attack and the swap between two shield objects to the common enemy. Init shows
 * the held shield and DeathAction exchanges it for the loose one, both through PlaceLooseShield.
 * The rest of the hit and death handling is the base's.
 */
#include "combat/enemies/EnemyDefence.h"

#include "combat/enemies/states/EnemyDefenceStates.h"
#include "combat/enemies/states/EnemyStateSet.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using DefenceStates =
    Fsm::EnemyStateSet<EnemyDefence, Fsm::EnemyDefenceMove, Fsm::EnemyDefenceAttack, Fsm::EnemyDefenceDead>;
}  // namespace

void EnemyDefence::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  SetMuzzleFlashTime(kMuzzleFlashSeconds);
  // A reused enemy died with the shields swapped, so the swap is undone at each start.
  ResetRigidGrade();
}

void EnemyDefence::InitFsm() { DefenceStates::Init(*this, sniperFsm, this, EnemyState::None); }

void EnemyDefence::ChangeFsmState(EnemyState _state) {
  DefenceStates::Change(*this, sniperFsm, _state);
}

void EnemyDefence::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  EnemyEnity::DeathAction(isHead, rayHitInfo);
  // Runs after the base death steps, which have already switched him to the Dead state.
  UseRigidGrade();
}

// The sound and the muzzle flash come with each shot here, where the rifleman has one of each per
// burst.
void EnemyDefence::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) {
  ShotgunBurst(playerHidePoint, targetPos);
}

void EnemyDefence::ResetRigidGrade() {
  PlaceLooseShield(false);
  if (defult_defence) defult_defence->SetActive(true);
}

void EnemyDefence::UseRigidGrade() {
  PlaceLooseShield(true);
  if (defult_defence) defult_defence->SetActive(false);
}

void EnemyDefence::PlaceLooseShield(bool shown) {
  if (!obj_defence) return;
  // The shield is placed before it is shown, so it appears where the held one was. On a reset this
  // also brings back a shield that fell elsewhere in the previous life. Without tran_pos it stays
  // where it is.
  if (tran_pos) obj_defence->transform()->SetPositionAndRotation(tran_pos->position(), tran_pos->rotation());
  obj_defence->SetActive(shown);
}
