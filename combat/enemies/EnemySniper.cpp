#include "combat/enemies/EnemySniper.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemySniperAttack.h"
#include "combat/enemies/states/EnemyStateSet.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using SniperStates = Fsm::EnemyStateSet<EnemySniper, Fsm::EnemyMove, Fsm::EnemySniperAttack, Fsm::EnemyDead>;
}  // namespace

void EnemySniper::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  ShowLens(false);
}

void EnemySniper::InitFsm() { SniperStates::Init(*this, sniperFsm, this, EnemyState::None); }

void EnemySniper::ChangeFsmState(EnemyState _state) {
  SetEnemyState(_state);
  SniperStates::Change(sniperFsm, _fsmKey, _state);
}

void EnemySniper::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  EnemyEnity::DeathAction(isHead, rayHitInfo);
  ShowLens(false);
}

void EnemySniper::TryTrrigerAttack() {
  EnemyEnity::TryTrrigerAttack();
  if (IsEscapeByShoot) ShowLens(false);
}

void EnemySniper::ShowLens(bool shown) {
  if (tran_lens) tran_lens->gameObject()->SetActive(shown);
}

void EnemySniper::Shoot(const engine::Vector3&, const engine::Vector3& targetPos) {
  FlashMuzzle();
  CreateBullet(targetPos, targetPos, true, nullptr, 0);
  EnemyManager::Instance().BulletAudio();
  PrintShootTime();
}

void EnemySniper::CreateBullet(const engine::Vector3&, const engine::Vector3&, bool,
                               const std::shared_ptr<std::vector<float>>&, int) {
  // The single bullet (NpcBullets01 from FirePos at the target, always carrying DamageCheck) waits on
  // the enemy bullet.
}
