/*
 * Drives the boss from its setup through hits and attacks to its death. A change to the Shoot
 * state goes through SetShootFsm, which picks the missile or the gun state from the cycle and from
 * the parts still alive. The two Shoot overloads spread their projectiles over named battle
 * timers, and each projectile carries a callback that ends in HurtPlayer. Hurt sends damage
 * through the parts before it reaches the boss's own hit points, and at zero it runs DeathAction,
 * which also has to cancel those named timers.
 */
#include "combat/enemies/EnemyBossFly.h"

#include <algorithm>
#include <string>

#include "combat/battle/TimerBattleManager.h"
#include "combat/battle/TimerConfig.h"
#include "combat/effects/EffectManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/enemies/NpcBullets02_boss.h"
#include "combat/enemies/states/EnemyBossFlightStates.h"
#include "combat/enemies/states/EnemyBossFlyAttacks.h"
#include "combat/enemies/states/EnemyCoverStates.h"
#include "combat/enemies/states/EnemyDefault.h"
#include "combat/enemies/states/EnemyPatrolStates.h"
#include "combat/player/RayHitInfo.h"
#include "combat/scene/MuzzleFlashes.h"
#include "combat/scene/PointManager.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/app/GameManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/EffectConfig.h"
#include "core/framework/KestleExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "meta/levels/LevelRewardManager.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {

// Builds a fresh set of states for one machine. Each state that ChangeFsmState and SetShootFsm
// switch to is in this list, so a new target there needs its entry here too.
std::vector<std::shared_ptr<Fsm::FsmState<EnemyBossFly>>> BossStates() {
  return {std::make_shared<Fsm::EnemyDefault<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemySquatLooking<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyStandbyLooking<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyBossFlyAttack<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyBossFlyDead<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyWalkLook<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyStandLook<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyShowUpMove<EnemyBossFly>>(),
          std::make_shared<Fsm::EnemyDefeatMove<EnemyBossFly>>()};
}

// Makes the timer name for one projectile. Scheduling and cancelling both build names here, so the
// name and index must match for a cancel to find its timer.
std::string Indexed(const std::string& name, int index) { return name + std::to_string(index); }

}  // namespace

EnemyBossFly::~EnemyBossFly() = default;

void EnemyBossFly::Reflect(engine::Fields& f) {
  EnemyEnity::Reflect(f);
  f("tran_pos", tran_pos);
  f("firePos_left", firePos_left);
  f("firePos_right", firePos_right);
  f("tran_hurtTipPos", tran_hurtTipPos);
  f("leftBody", leftBody);
  f("rightBody", rightBody);
  f("downBody", downBody);
  f("meshMaterial", meshMaterial);
}

// ---- life cycle

void EnemyBossFly::Init(int EnemyId, int type, int objId, int hp) {
  // The base Init is not called, so the resets the boss needs are repeated here. Anything added to
  // the base's Init does not reach the boss by itself.
  if (MuzzleFlash) MuzzleFlash->t = kMuzzleFlashSeconds;
  IsBreakMove = false;
  enemyType = static_cast<EnemyType>(type);
  enemyData.CurEnemyConfig = EnemyManager::Instance().GetEnemyConfig(EnemyId);
  enemyData.Init(hp);
  InstanceId = std::to_string(GetInstanceID());
  // The key must be set before InitFsm, which creates and starts the machine under it.
  SetFsmKey(InstanceId);
  InitFsm();
  enemyData.IsDeath = false;
  StateLoopTimes = 0;
  EffectManager& effects = EffectManager::Instance();
  hitEfft = effects.GetEffAction(EffectConfig::FLYHITEFF);
  deathEfft = effects.GetEffAction(EffectConfig::FLYDEATHEFF);
  // Hits show their effect but take nothing until EnemyCanShoot sets this flag.
  bossCanHit = false;
  _noBodyTipShown = false;
  SetBodyHp(static_cast<float>(hp));
  shooType = 0;
  if (meshMaterial) {
    // A boss reused in the middle of a hit flash would otherwise begin with a reddish hull.
    engine::Tweens::Kill(meshMaterial.get());
    meshMaterial->SetColor("_Color", engine::Color::white);
  }
}

// Reuses a living machine and creates one if there is none or it was destroyed. Without a manager
// it logs an error and leaves the boss without a machine, a case ChangeFsmState tolerates.
void EnemyBossFly::InitFsm() {
  if (!sniperFsm || sniperFsm->isDestroyed()) {
    Fsm::FsmManager* manager = GameManager::EnemyFsmMgr();
    if (!manager) {
      engine::Debug::LogError("The boss " + InstanceId + " has no enemy state-machine manager to run on");
      return;
    }
    sniperFsm = manager->CreateFsm<EnemyBossFly>(this, GetFsmKey(), BossStates());
    manager->OnResume();
  }
  SetEnemyState(EnemyState::SquatIdle);
  sniperFsm->Start<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(GetFsmKey());
}

void EnemyBossFly::ChangeFsmState(EnemyState state) {
  // The state value and the animator are updated even when there is no machine to switch.
  SetEnemyState(state);
  if (!sniperFsm || sniperFsm->isDestroyed()) return;
  const std::string& key = GetFsmKey();
  switch (state) {
    case EnemyState::Run: sniperFsm->ChangeState<Fsm::EnemyDefeatMove<EnemyBossFly>>(key); break;
    case EnemyState::SquatIdle: sniperFsm->ChangeState<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(key); break;
    case EnemyState::SquatLooking: sniperFsm->ChangeState<Fsm::EnemySquatLooking<EnemyBossFly>>(key); break;
    // Shoot is the one state without a fixed class: the attack cycle decides which one is entered.
    case EnemyState::Shoot: SetShootFsm(); break;
    case EnemyState::StandbyLooking: sniperFsm->ChangeState<Fsm::EnemyStandbyLooking<EnemyBossFly>>(key); break;
    case EnemyState::Dead: sniperFsm->ChangeState<Fsm::EnemyBossFlyDead<EnemyBossFly>>(key); break;
    case EnemyState::WalkLook: sniperFsm->ChangeState<Fsm::EnemyWalkLook<EnemyBossFly>>(key); break;
    case EnemyState::StandLook: sniperFsm->ChangeState<Fsm::EnemyStandLook<EnemyBossFly>>(key); break;
    case EnemyState::ShowUp: sniperFsm->ChangeState<Fsm::EnemyShowUpMove<EnemyBossFly>>(key); break;
    case EnemyState::None: break;
  }
}

// Places 0 and 1 of the cycle are missiles, place 2 is the gun, and a dead weapon's turn goes to
// the other one. With the gun pod destroyed, place 2 fires missiles; with both side pods
// destroyed, places 0 and 1 fire the gun. With nothing left to fire, the boss goes back to idling.
void EnemyBossFly::SetShootFsm() {
  const std::string& key = GetFsmKey();
  const bool sidePodsDead = SidePodsDead();
  const bool gunLives = !GunPodDead();
  if (shooType == 2 && gunLives) {
    sniperFsm->ChangeState<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(key);
  } else if (!sidePodsDead) {
    sniperFsm->ChangeState<Fsm::EnemyBossFlyAttack<EnemyBossFly>>(key);
  } else if (gunLives) {
    sniperFsm->ChangeState<Fsm::EnemyBossFlyAttack_2<EnemyBossFly>>(key);
  } else {
    sniperFsm->ChangeState<Fsm::EnemyBossSquatIdle<EnemyBossFly>>(key);
  }
  // The place advances whatever was chosen, giving 0, 1, 2, 0 and so on.
  shooType = (shooType + 1) % 3;
}

void EnemyBossFly::CleanUpOnDestroy() {
  EnemyEnity::CleanUpOnDestroy();
  if (hitEfft) hitEfft->Clean();
}

// ---- parts

void EnemyBossFly::SetBodyHp(float hp) {
  // With 1000 hit points each missile pod gets 300 and the gun pod 200. That makes 800, so the
  // boss's own total is larger than its parts together.
  if (leftBody) leftBody->InitSetValue(hp * kSidePodShare);
  if (rightBody) rightBody->InitSetValue(hp * kSidePodShare);
  if (downBody) downBody->InitSetValue(hp * kGunPodShare);
}

// A destroyed or unassigned part, or any other zone, passes the full attack value on, so shooting
// at a dead pod still hurts the boss.
float EnemyBossFly::BodyHurt(BodyType bodyType, float atk) {
  BossBody* part = nullptr;
  switch (bodyType) {
    case BodyType::Left: part = leftBody.get(); break;
    case BodyType::right: part = rightBody.get(); break;
    case BodyType::Down: part = downBody.get(); break;
    default: break;
  }
  return part && !part->IsDeath ? part->HitHurt(atk) : atk;
}

// A pod that is not assigned counts as destroyed, so a prefab without pods never picks the missile
// attack.
bool EnemyBossFly::SidePodsDead() const {
  return (!leftBody || leftBody->IsDeath) && (!rightBody || rightBody->IsDeath);
}

bool EnemyBossFly::GunPodDead() const { return !downBody || downBody->IsDeath; }

bool EnemyBossFly::BodyAllDeath() const { return SidePodsDead() && GunPodDead(); }

void EnemyBossFly::ShowWeakness() {
  for (BossBody* part : {leftBody.get(), rightBody.get(), downBody.get()}) {
    if (part) part->ShowWeakness();
  }
}

// ---- hits and death

void EnemyBossFly::HurtEffect(const RayHitInfo& hit) {
  // The spark and flash run before Hurt checks whether the boss can be damaged, so they also
  // appear on hits that take nothing.
  if (hitEfft) hitEfft->Spawn(hit.RayInfo.point, engine::Vector3::one);
  if (!meshMaterial) return;
  // Quick fire lands hits during a running flash. Without the stop and the reset to white, a new
  // flash would start from a half-red hull and return to that tint.
  engine::Tweens::Kill(meshMaterial.get());
  meshMaterial->SetColor("_Color", engine::Color::white);
  // Two yoyo loops of 0.05 s go to red and back to white, 0.1 s in all.
  engine::Tweens::Color(meshMaterial.get(), "_Color", engine::Color::red, kFlashSeconds)
      .SetLoops(2, engine::LoopType::Yoyo);
}

void EnemyBossFly::Hurt(double atk, bool isHead, const RayHitInfo& hit, BodyType bodyType) {
  HurtEffect(hit);
  if (!bossCanHit) return;
  // Hits after death are counted and do nothing more, so the gold and the death steps are not
  // repeated.
  if (enemyData.IsDeath) {
    enemyData.DeathHitTimes += 1;
    return;
  }
  // A head hit is doubled before the part sees it, and the part takes its damage before the cap
  // below is applied.
  float damage = BodyHurt(bodyType, static_cast<float>(atk) * (isHead ? 2.0f : 1.0f));
  // With 1000 full hit points, a hit of 400 on the hull counts as 300, so even the strongest
  // weapon needs at least four hits.
  damage = std::min(damage, enemyData.CurAllHp * kMaxHitShare);
  enemyData.CurHp -= damage;
  ShowHpManager& overlays = ShowHpManager::Instance();
  overlays.ShowTxtHp(static_cast<int>(damage), hit.RayInfo.point, isHead);
  // Checked after BodyHurt, because this very hit may have destroyed the last part. The flag keeps
  // the tip to one showing per Init.
  if (!_noBodyTipShown && BodyAllDeath()) {
    _noBodyTipShown = true;
    overlays.ShowNoBodyTips(tran_pos.get());
  }
  if (enemyData.CurHp <= 0) {
    AudioManager::Instance().PlaySound(kExplode);
    DeathAction(isHead, hit);
    const double gold = LevelRewardManager::Instance().GetOneReward() * kGoldTimes;
    // The position is read once and serves both the blast, raised 8 above it, and the start of the
    // gold animation.
    const engine::Vector3 at = transform()->position();
    if (deathEfft) deathEfft->Spawn(at + engine::Vector3::up * kDeathBlastHeight, engine::Vector3::one);
    ApplicationFacade::Instance().SendNotification("BATLLEGOLD_UPDATE_ANIM", {static_cast<glm::vec3>(at), gold});
    gameObject()->SetActive(false);
  }
  // Sent on the killing hit as well, so the bar reaches zero: -50 of 1000 gives -0.05, which is
  // clamped to 0. The check on the full hit points avoids a division by zero.
  const float share = enemyData.CurAllHp > 0 ? enemyData.CurHp / enemyData.CurAllHp : 0.0f;
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_BOSSHPVALUE", std::clamp(share, 0.0f, 1.0f));
}

void EnemyBossFly::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  EnemyManager& enemies = EnemyManager::Instance();
  // The shared death steps run with the boss's own report, BossDeath, in place of the ordinary
  // enemy's.
  DeathSteps(isHead, rayHitInfo, [this, &enemies] { enemies.BossDeath(this); }, true);
  enemies.BossDeathToTrigger();
  for (BossBody* part : {leftBody.get(), rightBody.get(), downBody.get()}) {
    if (part) part->Death();
  }
  ShowHpManager::Instance().RecycleBossNoBodyTips(tran_pos.get());
  // The attacks are scheduled in TimerBattleManager and not in burstTimers, so DeathSteps does not
  // reach them. The boss object still exists after death, so the callbacks' own check would let
  // them fire.
  CancelAttackTimers();
}

// Goes through every name the two attacks can have used: two for each missile pod and fifteen for
// the gun. The loop limits are the constants that scheduling uses, so the two stay in step.
void EnemyBossFly::CancelAttackTimers() {
  TimerBattleManager& timers = TimerBattleManager::Instance();
  for (const std::string* pod : {&TimerConfig::Battle_flyBossMissile_1, &TimerConfig::Battle_flyBossMissile_2}) {
    for (int index = 0; index < kLaunchesPerPod; ++index) timers.CancelOneTimer(Indexed(*pod, index));
  }
  for (int index = 0; index < kBurstBullets; ++index) {
    timers.CancelOneTimer(Indexed(TimerConfig::Battle_flyBossShoot_2, index));
  }
}

// ---- attacks

void EnemyBossFly::AttackWarning(float delay) {
  ShowHpManager::Instance().ShowAttackWanning(tran_hurtTipPos.get(), delay, HurtWarningType::Missile);
}

// Uses the same anchor as the missile warning and differs in the icon type, so StopAttack takes
// down either one.
void EnemyBossFly::AttackWarningTommy(float delay) {
  ShowHpManager::Instance().ShowAttackWanning(tran_hurtTipPos.get(), delay, HurtWarningType::Normal);
}

// Replaces the base version because the boss's warnings hang on tran_hurtTipPos and not on
// sliderHpPos. The player's cover point is released along with the warning, and its reference is
// cleared so that a second call does not release it again.
void EnemyBossFly::StopAttack() {
  ShowHpManager::Instance().RecycleAttackWarnning(tran_hurtTipPos.get());
  if (CurPlayerHidePoint) {
    PlayerManager::Instance().CanelTipHandle(CurPlayerHidePoint.get(), this);
    CurPlayerHidePoint = nullptr;
  }
}

void EnemyBossFly::Shoot(const engine::Vector3& /*playerHidePoint*/, const engine::Vector3& targetPos) {
  // Each pod has its own timer name, so both volleys run side by side: with two launch points
  // each, two missiles leave at 0 s and two at 0.2 s.
  if (leftBody && !leftBody->IsDeath) LaunchVolley(firePos_left, TimerConfig::Battle_flyBossMissile_1, targetPos);
  if (rightBody && !rightBody->IsDeath) LaunchVolley(firePos_right, TimerConfig::Battle_flyBossMissile_2, targetPos);
}

void EnemyBossFly::LaunchVolley(const std::vector<engine::Ref<engine::Transform>>& launchPoints,
                                const std::string& timerName, const engine::Vector3& target) {
  // A pod with fewer launch points than kLaunchesPerPod fires one missile per point, and one with
  // none stays silent.
  const int count = std::min(kLaunchesPerPod, static_cast<int>(launchPoints.size()));
  for (int index = 0; index < count; ++index) {
    engine::Ref<engine::Transform> launchPoint = launchPoints[index];
    engine::Ref<EnemyBossFly> self = this;
    // The target is captured by value, so a late missile flies to where the player was when the
    // volley began.
    TimerBattleManager::Instance().AddTimer(Indexed(timerName, index), index * kLaunchSpacing,
                                            [self, launchPoint, target] {
                                              // The boss or the launch point may be gone by the
                                              // time the delay has passed.
                                              if (!self || !launchPoint) return;
                                              AudioManager::Instance().PlaySpeciSound(kMissileFire);
                                              self->BossCreateBullet(launchPoint.get(), target);
                                            });
  }
}

void EnemyBossFly::BossCreateBullet(engine::Transform* launchPoint, const engine::Vector3& target) {
  MissileBullet* missile = EnemyManager::Instance().GetMissileBullet();
  if (!missile) return;
  engine::Transform* t = missile->transform();
  KestleExtensions::SetTransformOrigin(t);
  // The pose must be set before the path is built, because the start point and the right, up and
  // forward axes below are read from the missile itself.
  t->SetPositionAndRotation(launchPoint->position(), launchPoint->rotation());
  const engine::Vector3 from = t->position();
  // The middle point lies 12 ahead of the launch point, shifted at random by up to 1 sideways and
  // between 2 down and 1 up. Missiles from one point therefore curve differently and still end at
  // the same target.
  const engine::Vector3 bend = from + t->right() * engine::Random::Range(-1.0f, 1.0f) +
                               t->up() * engine::Random::Range(-2.0f, 1.0f) + t->forward() * kMissileReach;
  const engine::Vector3 path[] = {from, bend, target};
  engine::Ref<EnemyBossFly> self = this;
  missile->StartMissileMove([self] { if (self) self->DamageCheck(); }, target, path, kMissileStartScale,
                            kMissileEndScale, false, kMissileFlightSeconds);
}

void EnemyBossFly::DamageCheck() { HurtPlayer(enemyData.GetBossMissileCareRate(), true, true); }

// Despite the shared name, this one-argument overload is the gun attack, while the two-argument
// one fires missiles.
void EnemyBossFly::Shoot(const engine::Vector3& playerHidePoint) {
  if (GunPodDead()) return;
  if (MuzzleFlash) MuzzleFlash->init();
  AudioManager::Instance().PlaySpeciSound(kGunFire);
  // The list stays empty and is there to fit the shared CreateBullet signature.
  auto offsets = std::make_shared<std::vector<float>>();
  for (int index = 0; index < kBurstBullets; ++index) {
    engine::Ref<EnemyBossFly> self = this;
    // Bullet 0 leaves at once and bullet 14 at 14 × 0.11 = 1.54 s, within the 1.8 s set for the
    // muzzle flash.
    TimerBattleManager::Instance().AddTimer(Indexed(TimerConfig::Battle_flyBossShoot_2, index),
                                            index * kBurstSpacing, [self, playerHidePoint, offsets, index] {
                                              // The cover point is passed as the aim too, and
                                              // isHurt is true for each bullet: the boss rolls no
                                              // hit chance, unlike the riflemen.
                                              if (self) self->CreateBullet(playerHidePoint, playerHidePoint, true,
                                                                           offsets, index);
                                            });
  }
  EnemyManager::Instance().BulletAudio();
}

void EnemyBossFly::CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos,
                                bool isHurt, const std::shared_ptr<std::vector<float>>& /*offsetRange*/,
                                int /*index*/) {
  NpcBullets02_boss* bullet = EnemyManager::Instance().GetNpcBossBullet();
  if (!bullet || !FirePos) return;
  engine::Transform* t = bullet->transform();
  KestleExtensions::SetTransformOrigin(t);
  t->SetPosition(FirePos->position());
  // The bullet must already be at the muzzle, since LookAt turns it from its current position.
  t->LookAt(targetPos);
  engine::Ref<EnemyBossFly> self = this;
  // Every bullet of the burst carries the damage callback, where a rifleman's burst has one at
  // most.
  bullet->StartMoveToTarget(playerHidePoint, targetPos, isHurt, [self] {
    if (self) self->ShootDamageCheck();
  });
}

void EnemyBossFly::ShootDamageCheck() { HurtPlayer(enemyData.GetBossTommyCareRate(), true, true); }
