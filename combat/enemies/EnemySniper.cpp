/*
 * Fires single aimed bullets and keeps the laser object in step with the sniper's life. The attack
 * state drives the shot through Shoot, which passes the hit position to CreateBullet; the pooled
 * bullet reports back through a callback that runs DamageCheck. Init, death and a broken-off
 * attack each switch the lens off.
 */
#include "combat/enemies/EnemySniper.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/NpcBullets01.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemySniperAttack.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "core/framework/KestleExtensions.h"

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
  SniperStates::Change(*this, sniperFsm, _state);
}

void EnemySniper::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  EnemyEnity::DeathAction(isHead, rayHitInfo);
  // Hidden after the base class has finished, so the lens ends up off whatever the death handling
  // did before.
  ShowLens(false);
}

void EnemySniper::TryTrrigerAttack() {
  EnemyEnity::TryTrrigerAttack();
  // Read after the base call, so an escape decided there already counts.
  if (IsEscapeByShoot) ShowLens(false);
}

void EnemySniper::ShowLens(bool shown) {
  if (tran_lens) tran_lens->gameObject()->SetActive(shown);
}

void EnemySniper::Shoot(const engine::Vector3&, const engine::Vector3& targetPos) {
  FlashMuzzle();
  // The hit position fills both parameters, so the bullet is never given the cover point.
  CreateBullet(targetPos, targetPos, true, nullptr, 0);
  EnemyManager::Instance().BulletAudio();
  PrintShootTime();
}

void EnemySniper::CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool,
                               const std::shared_ptr<std::vector<float>>&, int) {
  NpcBullets01* bullet = EnemyManager::Instance().GetNpcBullet();
  if (!bullet) return;
  engine::Transform* tran = bullet->transform();
  KestleExtensions::SetTransformOrigin(tran);
  // Without a muzzle the bullet stays at the origin it was reset to. The position comes before
  // LookAtFrom, as the direction depends on it.
  if (FirePos) tran->SetPosition(FirePos->position());
  LookAtFrom(*tran, targetPos);
  engine::Ref<EnemyEnity> self = this;
  bullet->StartMoveToTarget(playerHidePoint, targetPos, true, [self] {
    if (EnemyEnity* sniper = self.get()) sniper->DamageCheck();
  });
}
