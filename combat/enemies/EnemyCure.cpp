/*
 * Adds healing to the common enemy by keeping a link between medic and patient that both sides
 * must drop together. TryTrrigerCure sends him into the Run state to look for work, and
 * ResetCureTarget ends the link from his side. A patient's death also comes through
 * ResetCureTarget, called from EnemyEnity::DeathSteps.
 */
#include "combat/enemies/EnemyCure.h"

#include "combat/enemies/states/EnemyCureStates.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat_screens/overlays/ShowHpManager.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using CureStates = Fsm::EnemyStateSet<EnemyCure, Fsm::EnemyCureMove, Fsm::EnemyCureAttack, Fsm::EnemyDead>;
}  // namespace

void EnemyCure::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  ShowGun(true);
  // A reused medic may still hold the patient and the warning of his previous life.
  ResetCureTarget();
}

void EnemyCure::InitFsm() { CureStates::Init(*this, cureFsm, this, EnemyState::None); }

void EnemyCure::ChangeFsmState(EnemyState _state) {
  CureStates::Change(*this, cureFsm, _state);
}

void EnemyCure::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  // The patient is released first. While its isForCuring flag stays set, its hits do not call
  // another medic.
  ResetCureTarget();
  EnemyEnity::DeathAction(isHead, rayHitInfo);
}

// The icon depends on whether he has a patient, so CureTargetEnity must be set before the warning
// is shown.
void EnemyCure::AttackWarning(float _delayTime) {
  IsNoRunToAttak = true;
  ShowHpManager::Instance().ShowAttackWanning(sliderHpPos.get(), _delayTime,
                                              CureTargetEnity ? HurtWarningType::Cure : HurtWarningType::Normal);
}

// Hurts the player like the rifleman's bullet, but passes false for isBokenScreen.
void EnemyCure::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), false, false); }

// Calls are ignored while he has a patient, is dead, is in an animation transition or is already
// running. Repeated calls during a fight therefore do not restart his run.
void EnemyCure::TryTrrigerCure() {
  if (CureTargetEnity || IsDeath()) return;
  if (EnemyAnimator && EnemyAnimator->IsInTransition(0)) return;
  const int state = EnemyAnimator ? EnemyAnimator->GetInteger("EnemyState") : static_cast<int>(CurEnemyState);
  if (state == static_cast<int>(EnemyState::Run)) return;
  // Leaving an attack takes its warning down with it.
  StopAttack();
  ChangeFsmState(EnemyState::Run);
}

void EnemyCure::ResetCureTarget() {
  // SetIsForCuring(false) also clears the patient's link back to him, so neither side keeps a
  // stale reference.
  if (EnemyEnity* patient = CureTargetEnity.get()) patient->SetIsForCuring(false);
  CureTargetEnity = nullptr;
  StopAttack();
}

void EnemyCure::ShowGun(bool shown) {
  if (GunObj) GunObj->SetActive(shown);
}
