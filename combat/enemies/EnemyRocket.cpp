/*
 * Carries a rocket attack from the shot to the damage. Shoot starts a named battle timer, its
 * callback calls CreateRocketBullet, and the missile taken from the enemy manager calls
 * DamageCheck through a callback of its own. Along the way two flags, IsReadyBombing and
 * isLaunchPending, record whether this enemy still has to answer for the attack token. Init,
 * ForgetToken and DeathAction have to keep flags and timer in step with that.
 */
#include "combat/enemies/EnemyRocket.h"

#include "combat/battle/TimerBattleManager.h"
#include "combat/battle/TimerConfig.h"
#include <array>

#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat/enemies/states/RocketAttack.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/framework/KestleExtensions.h"
#include "engine/core/Random.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using RocketStates = Fsm::EnemyStateSet<EnemyEnity, Fsm::EnemyMove, Fsm::RocketAttack, Fsm::EnemyDead>;
}  // namespace

void EnemyRocket::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  // Enemies are reused, and a flag left from an earlier life would make HoldsToken report a token
  // that this one never took.
  IsReadyBombing = false;
  IsHasReload = false;
  isLaunchPending = false;
}

void EnemyRocket::InitFsm() { RocketStates::Init(*this, rocketFsm, this, EnemyState::WalkLook); }

void EnemyRocket::ChangeKindState(EnemyState _state) {
  RocketStates::Change(*this, rocketFsm, _state);
}

std::string EnemyRocket::LaunchTimerName() const { return std::string(TimerConfig::Battle_rocketShoot_1) + InstanceId; }

void EnemyRocket::ForgetToken() {
  IsReadyBombing = false;
  isLaunchPending = false;
}

void EnemyRocket::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  // The launch timer is cancelled because its callback only checks that the object exists, not
  // that it is alive; a dead enemy would still fire.
  ReturnToken(false);
  TimerBattleManager::Instance().CancelOneTimer(LaunchTimerName());
  EnemyEnity::DeathAction(isHead, rayHitInfo);
}

void EnemyRocket::AttackWarning(float _delayTime) {
  IsNoRunToAttak = true;
  ShowHpManager::Instance().ShowAttackWanning(sliderHpPos.get(), _delayTime, HurtWarningType::MissileRoket);
}

void EnemyRocket::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3&) {
  // One flag hands over to the other, so HoldsToken stays true through the launch delay.
  IsReadyBombing = false;
  isLaunchPending = true;
  AudioManager::Instance().PlaySpeciSound("enemy_boss_helicopter_fire_1");
  engine::Ref<EnemyRocket> self = this;
  // The cover point is captured by value, so the target is fixed at the shot. Muzzle position and
  // rotation are read only when the timer fires and follow any turn made in between.
  TimerBattleManager::Instance().AddTimer(LaunchTimerName(), kLaunchDelay, [self, playerHidePoint] {
    EnemyRocket* rocket = self.get();
    if (!rocket) return;
    rocket->isLaunchPending = false;
    const engine::Transform* fire = rocket->FirePos ? rocket->FirePos.get() : rocket->transform();
    rocket->CreateRocketBullet(playerHidePoint, fire->rotation(), fire->position());
  });
}

void EnemyRocket::CreateRocketBullet(const engine::Vector3& playerHidePoint, const engine::Quaternion& rota,
                                     const engine::Vector3& pos) {
  MissileBullet* missile = EnemyManager::Instance().GetMissileBullet();
  if (!missile) {
    // No rocket to give the token back: give it back here.
    ReturnThrowToken();
    return;
  }
  engine::Transform* tran = missile->transform();
  KestleExtensions::SetTransformOrigin(tran);
  tran->SetPositionAndRotation(pos, rota);
  tran->SetLocalScale(engine::Vector3(kRocketScale, kRocketScale, kRocketScale));
  // The bend uses the missile's own axes, so the rotation must be set first. From the origin,
  // unrotated with forward along z, draws of 2, 0.5 and 1 give (0.5, 1, 2).
  const engine::Vector3 bend = pos + tran->forward() * engine::Random::Range(1.0f, 3.0f) +
                               tran->right() * engine::Random::Range(-1.0f, 1.0f) +
                               tran->up() * engine::Random::Range(0.0f, 1.0f);
  const std::array<engine::Vector3, 3> path = {pos, bend, playerHidePoint};
  // The missile may outlive its shooter; in that case the hit does no damage.
  engine::Ref<EnemyEnity> self = this;
  missile->StartMissileMove(
      [self] {
        if (EnemyEnity* rocket = self.get()) rocket->DamageCheck();
      },
      playerHidePoint, path, kStartScale, kEndScale, true, kFlightSeconds);
}

void EnemyRocket::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), true, true); }
