#include "combat/enemies/EnemyGrenadier.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyGrenadierStates.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/mvc/ApplicationFacade.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using GrenadierStates =
    Fsm::EnemyStateSet<EnemyGrenadier, Fsm::EnemyMove, Fsm::EnemyGrenadierAttack, Fsm::EnemyGrenadierDead>;
}  // namespace

void EnemyGrenadier::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  ShowBomb(true);
  IsReadyBombing = false;
}

void EnemyGrenadier::InitFsm() { GrenadierStates::Init(*this, grenadierFsm, this, EnemyState::None); }

void EnemyGrenadier::ChangeKindState(EnemyState _state) {
  SetEnemyState(_state);
  GrenadierStates::Change(grenadierFsm, _fsmKey, _state);
}

void EnemyGrenadier::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  ReturnToken(false);
  EnemyEnity::DeathAction(isHead, rayHitInfo);
}

void EnemyGrenadier::AttackWarning(float _delayTime) {
  IsNoRunToAttak = true;
  ShowHpManager::Instance().ShowAttackWanning(sliderHpPos.get(), _delayTime, HurtWarningType::Grenader);
}

void EnemyGrenadier::ShowBomb(bool shown) {
  if (BombObj) BombObj->SetActive(shown);
}

void EnemyGrenadier::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) {
  AudioManager::Instance().PlaySound(kThrowSound);
  IsReadyBombing = false;
  ShowBomb(false);
  CreateBullet(playerHidePoint, targetPos, true, nullptr, 0);
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_GRENADE_WARNING", true);
}

void EnemyGrenadier::CreateBullet(const engine::Vector3&, const engine::Vector3&, bool,
                                  const std::shared_ptr<std::vector<float>>&, int) {
  // The throw (NpcBomb from FirePos, StartBombMove with DamageCheck at the target) waits on the grenade.
}

void EnemyGrenadier::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), false, true); }
