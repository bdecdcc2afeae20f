/*
 * Runs the enemy that throws one grenade per attack instead of firing a burst. Shoot empties the
 * hand and launches a bomb from the enemy manager; when that bomb reports back, DamageCheck hurts
 * the player. The attack also holds a throw token, which has to be given back when he dies or when
 * no bomb can be had.
 */
#include "combat/enemies/EnemyGrenadier.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/NpcBomb.h"
#include "combat/enemies/states/EnemyGrenadierStates.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/framework/KestleExtensions.h"
#include "core/mvc/ApplicationFacade.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using GrenadierStates =
    Fsm::EnemyStateSet<EnemyGrenadier, Fsm::EnemyMove, Fsm::EnemyGrenadierAttack, Fsm::EnemyGrenadierDead>;
}  // namespace

void EnemyGrenadier::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  // A reused object may have thrown its grenade in its last life, so the hand is filled again.
  ShowBomb(true);
  IsReadyBombing = false;
}

void EnemyGrenadier::InitFsm() { GrenadierStates::Init(*this, grenadierFsm, this, EnemyState::None); }

void EnemyGrenadier::ChangeKindState(EnemyState _state) {
  GrenadierStates::Change(*this, grenadierFsm, _state);
}

void EnemyGrenadier::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  // Done ahead of the shared death steps, so the token does not stay with a dead thrower.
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
  // CreateBullet reads only the target, so the null offsets and the index 0 are never used.
  CreateBullet(playerHidePoint, targetPos, true, nullptr, 0);
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_GRENADE_WARNING", true);
}

void EnemyGrenadier::CreateBullet(const engine::Vector3&, const engine::Vector3& targetPos, bool,
                                  const std::shared_ptr<std::vector<float>>&, int) {
  NpcBomb* bomb = EnemyManager::Instance().GetNpcBomb();
  if (!bomb) {
    // No grenade to give the token back: give it back here.
    ReturnThrowToken();
    return;
  }
  KestleExtensions::SetTransformOrigin(bomb->transform());
  if (FirePos) bomb->transform()->SetPosition(FirePos->position());
  // The grenade can outlast its thrower, so the callback tests this reference and does nothing
  // once it is empty.
  engine::Ref<EnemyEnity> self = this;
  bomb->StartBombMove(
      [self] {
        if (EnemyEnity* grenadier = self.get()) grenadier->DamageCheck();
      },
      targetPos);
}

// Damage is computed on landing, not at the throw, so the assist factor of that moment counts.
void EnemyGrenadier::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), false, true); }
