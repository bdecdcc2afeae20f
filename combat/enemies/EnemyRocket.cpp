#include "combat/enemies/EnemyRocket.h"

#include "combat/battle/TimerBattleManager.h"
#include "combat/battle/TimerConfig.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat/enemies/states/RocketAttack.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {
using RocketStates = Fsm::EnemyStateSet<EnemyEnity, Fsm::EnemyMove, Fsm::RocketAttack, Fsm::EnemyDead>;
}  // namespace

void EnemyRocket::Init(int EnemyId, int type, int objId, int hp) {
  EnemyEnity::Init(EnemyId, type, objId, hp);
  IsReadyBombing = false;
  IsHasReload = false;
  isLaunchPending = false;
}

void EnemyRocket::InitFsm() { RocketStates::Init(*this, rocketFsm, this, EnemyState::WalkLook); }

void EnemyRocket::ChangeKindState(EnemyState _state) {
  SetEnemyState(_state);
  RocketStates::Change(rocketFsm, _fsmKey, _state);
}

std::string EnemyRocket::LaunchTimerName() const { return std::string(TimerConfig::Battle_rocketShoot_1) + InstanceId; }

void EnemyRocket::ForgetToken() {
  IsReadyBombing = false;
  isLaunchPending = false;
}

void EnemyRocket::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  ReturnToken(false);
  TimerBattleManager::Instance().CancelOneTimer(LaunchTimerName());
  EnemyEnity::DeathAction(isHead, rayHitInfo);
}

void EnemyRocket::AttackWarning(float _delayTime) {
  IsNoRunToAttak = true;
  ShowHpManager::Instance().ShowAttackWanning(sliderHpPos.get(), _delayTime, HurtWarningType::MissileRoket);
}

void EnemyRocket::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3&) {
  IsReadyBombing = false;
  isLaunchPending = true;
  AudioManager::Instance().PlaySpeciSound("enemy_boss_helicopter_fire_1");
  engine::Ref<EnemyRocket> self = this;
  TimerBattleManager::Instance().AddTimer(LaunchTimerName(), kLaunchDelay, [self, playerHidePoint] {
    EnemyRocket* rocket = self.get();
    if (!rocket) return;
    rocket->isLaunchPending = false;
    const engine::Transform* fire = rocket->FirePos ? rocket->FirePos.get() : rocket->transform();
    rocket->CreateRocketBullet(playerHidePoint, fire->rotation(), fire->position());
  });
}

void EnemyRocket::CreateRocketBullet(const engine::Vector3&, const engine::Quaternion&, const engine::Vector3&) {
  // The rocket's flight (a MissileBullet along a bent three-point path, growing 0.7 to 1.2 over 2.5 s)
  // waits on the missile; until then no rocket flies and the token is given back here.
  EnemyManager::Instance().SetCanThrowBombing(true);
  EnemyManager::Instance().HideBombWarnning();
}

void EnemyRocket::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), true, true); }
