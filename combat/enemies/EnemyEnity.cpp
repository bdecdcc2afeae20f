/*
 * Holds the behaviour the enemy kinds share: setup for reuse, hits, death, bursts of bullets,
 * movement helpers and healing. Hurt lowers the hit points and leads either to TryTrrigerAttack,
 * which may change the state, or to DeathAction and the ordered DeathSteps. Shoot and ShotgunBurst
 * both schedule their bullets through FireBurst, and the bullet that carries damage calls
 * DamageCheck. InstanceId links the enemy to its state machine and its cover point, so Init sets
 * it before anything uses it.
 */
#include "combat/enemies/EnemyEnity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/battle/CareManager.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/NpcBullets01.h"
#include "combat/enemies/PlayerTarget.h"
#include "combat/player/PlayerManager.h"
#include "combat/enemies/states/EnemyAttack.h"
#include "combat/enemies/states/EnemyDead.h"
#include "combat/enemies/states/EnemyMove.h"
#include "combat/enemies/states/EnemyStateSet.h"
#include "combat/player/RayHitInfo.h"
#include "combat/scene/MuzzleFlashes.h"
#include "combat/scene/PointManager.h"
#include "combat/scene/PointRendering.h"
#include "combat/scene/RenderVis.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/CountryConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "meta/levels/LevelRewardManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/VibrateUtil.h"

namespace Fsm = MerrowGames::Framework::Fsm;

namespace {

using RiflemanStates = Fsm::EnemyStateSet<EnemyEnity, Fsm::EnemyMove, Fsm::EnemyAttack, Fsm::EnemyDead>;

constexpr float kSpeedUnset = 0.01f;  // below it the agent's own speed has not been taken yet

}  // namespace

EnemyEnity::~EnemyEnity() = default;

void EnemyEnity::Reflect(engine::Fields& f) {
  f("AIAgent", AIAgent);
  f("EnemyAnimator", EnemyAnimator);
  f("PerceptionDis", PerceptionDis);
  f("HurtTranRoot", HurtTranRoot);
  f("FirePos", FirePos);
  f("MuzzleFlash", MuzzleFlash);
  f("sliderHpPos", sliderHpPos);
  f("headBody", headBody);
  f("DissolveRender", DissolveRender);
  f("renderVis", renderVis);
  f("pointRendering", pointRendering);
}

// ---- life cycle

void EnemyEnity::Init(int EnemyId, int type, int objId, int hp) {
  IsBreakMove = false;
  enemyType = static_cast<EnemyType>(type);
  oldBarrierTypeList.clear();
  shootTimeList.clear();
  testShootTime = std::floor(GameUtils::GetCurrentTime());
  enemyData.CurEnemyConfig = EnemyManager::Instance().GetEnemyConfig(EnemyId);
  enemyData.Init(hp);
  // The machine's key and the name under which the cover point is held, so it must be set before
  // InitFsm.
  InstanceId = _fsmKey = std::to_string(gameObject()->GetInstanceID());
  InitFsm();
  enemyData.IsDeath = false;
  StateLoopTimes = 0;
  if (AIAgent) {
    // The first Init remembers the agent's own speeds and later ones put them back, undoing
    // whatever the previous life changed. If the agent starts at 3.5, each reuse begins at 3.5
    // again.
    if (std::abs(curSpeed) < kSpeedUnset) {
      curSpeed = AIAgent->speed();
      curAngleSpeed = AIAgent->angularSpeed();
    } else {
      AIAgent->SetSpeed(curSpeed);
      AIAgent->SetAngularSpeed(curAngleSpeed);
    }
  }
  if (HurtTranRoot) HurtTranRoot->SetLocalRotation(engine::Quaternion::identity);
  isForCuring = false;
  CurEnemyCure = nullptr;
  IsNoRunToAttak = false;
  IsShowShadow = true;
}

void EnemyEnity::InitFsm() { RiflemanStates::Init(*this, _fsm, this, EnemyState::WalkLook); }

// Keeps the field and the animator's integer equal. TryTrrigerAttack and the medic read the state
// back from the animator, so a state set past this method would mislead them.
void EnemyEnity::SetEnemyState(EnemyState _state) {
  CurEnemyState = _state;
  if (EnemyAnimator) EnemyAnimator->SetInteger("EnemyState", static_cast<int>(_state));
}

void EnemyEnity::ChangeFsmState(EnemyState _state) {
  RiflemanStates::Change(*this, _fsm, _state);
}

// Eases the flinch set by HurtEffect back to rest. Each frame covers a share of the remaining
// angle and so never quite arrives, which is why anything under 0.01 degrees is snapped to rest
// and then left alone.
void EnemyEnity::Update() {
  if (!HurtTranRoot) return;
  const engine::Quaternion rest = engine::Quaternion::identity;
  const engine::Quaternion current = HurtTranRoot->localRotation();
  if (engine::Quaternion::Angle(current, rest) < 0.01f) {
    if (current != rest) HurtTranRoot->SetLocalRotation(rest);
    return;
  }
  HurtTranRoot->SetLocalRotation(
      engine::Quaternion::Lerp(current, rest, engine::Time::deltaTime * kFlinchRecovery));
}

void EnemyEnity::OnDestroyAll() {
  PluginExtensions::CancelGracefully(RotateTimer);
  PluginExtensions::CancelGracefully(ShowDissloveTimer);
  PluginExtensions::CancelGracefully(RunDelayTimer);
}

void EnemyEnity::CleanUpOnDestroy() { OnDestroyAll(); }

void EnemyEnity::OnDestroy() {
  CleanUpOnDestroy();
  // Pending bullets are cancelled here on their own, because OnDestroyAll covers just the turn,
  // fade-in and run timers.
  for (const std::shared_ptr<Timer>& timer : burstTimers) PluginExtensions::CancelGracefully(timer);
}

// ---- hits and death

void EnemyEnity::Hurt(double _atk, bool isHead, const RayHitInfo& rayhitInfo, BodyType) {
  // The effect comes first, so dead bodies bleed and flinch too.
  HurtEffect(rayhitInfo);
  if (enemyData.IsDeath) {
    // A hit on a dead enemy is counted and goes no further, so it cannot earn gold or run the
    // death steps twice.
    enemyData.DeathHitTimes += 1;
    return;
  }
  const float damage = static_cast<float>(_atk) * (isHead ? 2.0f : 1.0f);
  enemyData.CurHp -= damage;
  ShowHpManager& overlays = ShowHpManager::Instance();
  overlays.ShowTxtHp(static_cast<int>(damage), rayhitInfo.RayInfo.point, isHead);
  // The bar gets a value clamped at zero: 20 hit points left and a hit of 30 show 0, not -10.
  overlays.ShowSlider(sliderHpPos.get(), static_cast<int>(std::max(enemyData.CurHp, 0.0f)),
                      static_cast<int>(enemyData.CurAllHp));
  if (enemyData.CurHp > 0) {
    TryTrrigerAttack();
    // No medic is called for an enemy that is already being healed or for one of the Upper type.
    if (!isForCuring && enemyType != EnemyType::Upper) EnemyManager::Instance().NoticeCureEnemy();
    return;
  }
  DeathAction(isHead, rayhitInfo);
  const double gold = LevelRewardManager::Instance().GetOneReward() * (isHead ? 2.0 : 1.0);
  ApplicationFacade::Instance().SendNotification("BATLLEGOLD_UPDATE_ANIM",
                                                {static_cast<glm::vec3>(transform()->position()), gold});
}

void EnemyEnity::HurtEffect(const RayHitInfo& rayhitInfo) {
  Blood(rayhitInfo);
  if (HurtTranRoot) HurtTranRoot->SetLocalRotation(engine::Quaternion::Euler(kFlinchAngle, 0, 0));
}

void EnemyEnity::Blood(const RayHitInfo& rayhitInfo) {
  if (!CountryConfig::Instance().IsOpenBlood()) return;
  PlaceAtHit(EnemyManager::Instance().GetHitBloodPar(), rayhitInfo);
}

void EnemyEnity::PlaceAtHit(engine::ParticleSystem* particle, const RayHitInfo& hit) {
  if (!particle) return;
  engine::Transform* tran = particle->transform();
  tran->SetPosition(hit.RayInfo.point);
  // Turns the particle's forward axis along the surface normal, so it sprays away from the surface
  // that was hit.
  tran->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::forward, hit.RayInfo.normal));
}

// Chooses the reaction to a hit the enemy survived: flee, fire at once, or restart a run. During
// an animation transition the hit provokes nothing.
void EnemyEnity::TryTrrigerAttack() {
  if (EnemyAnimator && EnemyAnimator->IsInTransition(0)) return;
  IsEscapeByShoot = false;
  const auto state =
      static_cast<EnemyState>(EnemyAnimator ? EnemyAnimator->GetInteger("EnemyState") : static_cast<int>(CurEnemyState));
  const float share = enemyData.CurAllHp > 0 ? enemyData.CurHp / enemyData.CurAllHp : 0.0f;
  // Flight happens from 30 % up to, but not including, 50 % of the hit points: of 100, an enemy at
  // 45 runs and one at 25 stays. An enemy with a warning up does not flee, because AttackWarning
  // sets IsNoRunToAttak.
  if (share >= 0.3f && share < 0.5f && state != EnemyState::Run && !IsNoRunToAttak) {
    if (state == EnemyState::Shoot) {
      IsEscapeByShoot = true;
      // Takes down the warning and frees the player's cover point before the Shoot state is left.
      StopAttack();
    }
    ChangeFsmState(EnemyState::Run);
    return;
  }
  // An enemy on the lookout answers at once with its attack.
  if (state == EnemyState::SquatLooking || state == EnemyState::StandbyLooking) {
    ChangeFsmState(EnemyState::Shoot);
  } else if (state == EnemyState::Run && !IsBreakMove) {
    // Entering Run again restarts the move. The flag allows this once, so steady fire does not
    // restart the run at every hit.
    IsBreakMove = true;
    ChangeFsmState(EnemyState::Run);
  }
}

void EnemyEnity::DeathAction(bool isHead, const RayHitInfo& rayHitInfo) {
  // The report is passed in as a function so that the boss can share the steps and report its own
  // kind of death.
  DeathSteps(isHead, rayHitInfo, [this] { EnemyManager::Instance().EnmeyDeath(this); }, true);
}

void EnemyEnity::DeathSteps(bool isHead, const RayHitInfo& rayHitInfo, const std::function<void()>& report,
                            bool hideCureParticle) {
  EnemyManager& enemies = EnemyManager::Instance();
  if (isHead) {
    enemies.SetHeadKillCount();
    ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_HEADKILL");
    VibrateUtil::Medium(kHeadKillVibrate);
    PlaceAtHit(enemies.GetHitHeadBloodPar(), rayHitInfo);
  }
  // A death stops what the enemy had under way: its pending bullets, its delayed run and fade-in.
  for (const std::shared_ptr<Timer>& timer : burstTimers) PluginExtensions::CancelGracefully(timer);
  // These timers would otherwise still fire, since the enemy object outlives its death and their
  // callbacks check just that it exists.
  burstTimers.clear();
  PluginExtensions::CancelGracefully(RunDelayTimer);
  PluginExtensions::CancelGracefully(ShowDissloveTimer);
  ChangeFsmState(EnemyState::Dead);
  enemyData.DeathHitTimes += 1;
  // From here on Hurt merely counts hits. The flag is set before the report, so whoever receives
  // it already sees a dead enemy.
  enemyData.IsDeath = true;
  report();
  // Frees the cover point held under this enemy's InstanceId.
  PointManager::Instance().Recycle(InstanceId);
  ShowHpManager::Instance().RecycleSlider(sliderHpPos.get());
  // A virtual call: the boss clears the warning at its own anchor.
  StopAttack();
  enemies.DeathComboSound(isHead);
  // The medic is kept in a local because ResetCureTarget calls SetIsForCuring(false) on his
  // patient, which clears CurEnemyCure. He is then sent running again to look for other work.
  if (EnemyCure* medic = CurEnemyCure.get()) {
    medic->ResetCureTarget();
    medic->ChangeFsmState(EnemyState::Run);
  }
  if (hideCureParticle && cureParticle) {
    cureParticle->gameObject()->SetActive(false);
    cureParticle = nullptr;
  }
  isForCuring = false;
  CurEnemyCure = nullptr;
}

// ---- attacks

void EnemyEnity::AttackWarning(float _delayTime) {
  IsNoRunToAttak = true;
  ShowHpManager::Instance().ShowAttackWanning(sliderHpPos.get(), _delayTime, HurtWarningType::Normal);
}

// Ends an attack whether or not it has fired: fleeing is allowed again, the warning goes, and the
// player's cover point is released once, as its reference is cleared.
void EnemyEnity::StopAttack() {
  IsNoRunToAttak = false;
  ShowHpManager::Instance().RecycleAttackWarnning(sliderHpPos.get());
  if (CurPlayerHidePoint) {
    PlayerManager::Instance().CanelTipHandle(CurPlayerHidePoint.get(), this);
    CurPlayerHidePoint = nullptr;
  }
}

bool EnemyEnity::RollHit() const {
  const CareManager& care = CareManager::Instance();
  const auto hitRate = static_cast<float>(enemyData.CurEnemyConfig.HitRate);
  const float rate = care.CareWinOrFail() == CareManager::kCareWin ? care.CareEnemyHitRateWin(hitRate)
                                                                   : care.CareEnemyHitRateFail(hitRate);
  // An adjusted rate of 0.35 hits when the draw from 0 to 100 is below 35, about 35 bursts in 100.
  // A rate of zero or less never hits.
  return engine::Random::Range(0.0f, 100.0f) < 100.0f * rate;
}

// A new list is made for each burst because CreateBullet removes the entries it draws. While the
// player shoots, misses land within 0.3 of the aim; otherwise they stray by a full 1 or not at
// all.
std::shared_ptr<std::vector<float>> EnemyEnity::BurstOffsets() {
  if (PlayerManager::Instance().IsShoot()) return std::make_shared<std::vector<float>>(std::vector{0.1f, 0.3f, -0.3f, -0.1f});
  return std::make_shared<std::vector<float>>(std::vector{0.0f, -1.0f, 0.0f, 1.0f, 0.0f});
}

void EnemyEnity::FireBurst(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, float spacing,
                           const std::function<void()>& onBullet) {
  // Rolled once for the whole burst, not per bullet, and before the first bullet leaves.
  const bool isHurt = RollHit();
  std::shared_ptr<std::vector<float>> offsets = BurstOffsets();
  // A new burst replaces the one still under way, so the bullets of two bursts never mix.
  for (const std::shared_ptr<Timer>& timer : burstTimers) PluginExtensions::CancelGracefully(timer);
  burstTimers.clear();
  engine::Ref<EnemyEnity> self = this;
  for (int i = 0; i < kBulletsPerBurst; ++i) {
    // Bullet i leaves after i times the spacing, so with 0.3 s the shots come at 0, 0.3 and 0.6.
    // Both points are copied, so the burst keeps aiming where the player was when it began.
    burstTimers.push_back(Timer::Register(spacing * static_cast<float>(i), [=] {
      EnemyEnity* enemy = self.get();
      if (!enemy) return;
      // The hook runs before the bullet is made; ShotgunBurst uses it for the sound and flash of
      // each shot.
      if (onBullet) onBullet();
      enemy->CreateBullet(playerHidePoint, targetPos, isHurt, offsets, i);
    }));
  }
}

void EnemyEnity::Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) {
  FlashMuzzle();
  FireBurst(playerHidePoint, targetPos, kBurstSpacing, nullptr);
  EnemyManager::Instance().ShootAudio();
  EnemyManager::Instance().BulletAudio();
  PrintShootTime();
}

void EnemyEnity::ShotgunBurst(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) {
  engine::Ref<EnemyEnity> self = this;
  FireBurst(playerHidePoint, targetPos, kShotgunSpacing, [self] {
    AudioManager::Instance().PlaySound("enemy_shootgun");
    if (EnemyEnity* enemy = self.get()) enemy->FlashMuzzle();
  });
  EnemyManager::Instance().BulletAudio();
  PrintShootTime();
}

void EnemyEnity::CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool isHurt,
                              const std::shared_ptr<std::vector<float>>& offsetRange, int index) {
  float offset = 0;
  if (offsetRange && !offsetRange->empty()) {
    // Drawing without putting back spreads a burst, as no list entry is used twice. Once the list
    // is empty the offset is 0.
    const int drawn = engine::Random::Range(0, static_cast<int>(offsetRange->size()));
    offset = (*offsetRange)[drawn];
    offsetRange->erase(offsetRange->begin() + drawn);
  }
  engine::Vector3 aim(targetPos.x + offset, targetPos.y - kBulletDrop, targetPos.z);
  // In a burst that hits, the one bullet at kHurtingBullet carries the damage, so a burst hurts
  // the player at most once however many bullets fly.
  const bool carries = isHurt && index == kHurtingBullet;
  std::function<void()> callBack;
  if (carries) {
    // The bullet that hurts flies straight at the target, without the sideways offset and the drop
    // of the others.
    aim = targetPos;
    engine::Ref<EnemyEnity> self = this;
    callBack = [self] {
      if (EnemyEnity* enemy = self.get()) enemy->DamageCheck();
    };
  }
  NpcBullets01* bullet = EnemyManager::Instance().GetNpcBullet();
  if (!bullet) return;
  engine::Transform* tran = bullet->transform();
  KestleExtensions::SetTransformOrigin(tran);
  if (FirePos) tran->SetPosition(FirePos->position());
  // Needs the muzzle position set above, since the direction is taken from where the bullet now
  // stands.
  LookAtFrom(*tran, aim);
  bullet->StartMoveToTarget(playerHidePoint, aim, carries, callBack);
}

void EnemyEnity::PrintShootTime() {
  const double now = std::floor(GameUtils::GetCurrentTime());
  // Stores the whole seconds since the previous burst, or since Init for the first one.
  shootTimeList.push_back(static_cast<int>(now - testShootTime));
  testShootTime = now;
}

void EnemyEnity::FlashMuzzle() {
  if (MuzzleFlash) MuzzleFlash->init();
}

void EnemyEnity::SetMuzzleFlashTime(float seconds) {
  if (MuzzleFlash) MuzzleFlash->t = seconds;
}

void EnemyEnity::DamageCheck() { HurtPlayer(enemyData.GetcareRate(), true, false); }

void EnemyEnity::HurtPlayer(int atk, bool isBokenScreen, bool isNoDefence) {
  // The damage goes into the statistics just when the player manager reports that the hit took
  // effect.
  if (PlayerManager::Instance().Hurt(atk, InstanceId, isBokenScreen, isNoDefence)) {
    AnalyzeBaseData::Instance().AddBattleHurt(enemyData.CurEnemyConfig.EnemyID, atk);
  }
}

// ---- patrol, cover and movement

void EnemyEnity::WalkState() {
  FaceAtOwnHeight(PlayerTarget::BodyPosition());
  ChangeFsmState(engine::Random::Range(0, 100) <= kStandLookPercent ? EnemyState::StandLook : EnemyState::WalkLook);
}

void EnemyEnity::CheckPosStateToArrive(EnemyHidePoint* curEnemyPoint) {
  // The turn runs on its own timer while the new state is already entered below, so the enemy may
  // still be turning when that state begins.
  RotateAnim(kArrivalTurnSeconds, AtOwnHeight(PlayerTarget::HitPosition(*this)), kArrivalTurnSpeed);
  ChangeStateByBarrierType(curEnemyPoint ? curEnemyPoint->barrierType : BarrierType::None);
}

// Without cover the enemy attacks at once, crouched about half the time. Behind low or high cover
// it first squats down.
void EnemyEnity::ChangeStateByBarrierType(BarrierType barrierType) {
  IsSquatAttack = false;
  switch (barrierType) {
    case BarrierType::None:
    case BarrierType::NoneShoot:
      if (engine::Random::Range(0.0f, 100.0f) > 50) IsSquatAttack = true;
      ChangeFsmState(EnemyState::Shoot);
      break;
    case BarrierType::Short:
    case BarrierType::Hight:
      ChangeFsmState(EnemyState::SquatIdle);
      break;
  }
}

// An enemy with no cover point is treated as standing in the open and gets BarrierNoneRunRate, 30
// by default.
int EnemyEnity::GetRateByBarrierType(const EnemyHidePoint* point) const {
  const EnemyData& data = EnemyManager::Instance().GetEnemyData();
  switch (point ? point->barrierType : BarrierType::None) {
    case BarrierType::None: return data.BarrierNoneRunRate;
    case BarrierType::NoneShoot: return data.BarrierNoneShootRunRate;
    case BarrierType::Short: return data.BarrierShortRunRate;
    case BarrierType::Hight: return data.BarrierHightRunRate;
  }
  return data.BarrierNoneRunRate;
}

void EnemyEnity::RotateAnim(float time, const engine::Vector3& pos, float speed) {
  // A single turn runs at a time; an older one would pull the enemy towards its old target.
  PluginExtensions::CancelGracefully(RotateTimer);
  engine::Ref<EnemyEnity> self = this;
  RotateTimer = Timer::Register(
      time,
      [self, pos] {
        if (EnemyEnity* enemy = self.get()) {
          // The gradual turn closes a share of the angle per frame and need not finish in time, so
          // the end of the timer sets the exact direction.
          enemy->LookAtExactly(pos);
          enemy->RotateTimer = nullptr;
        }
      },
      [self, pos, speed](float) {
        if (EnemyEnity* enemy = self.get()) enemy->RotateCharactor(pos, speed);
      });
}

void EnemyEnity::RotateCharactor(const engine::Vector3& tarPos, float speed) {
  const engine::Vector3 toTarget = tarPos - transform()->position();
  // A target at the enemy's own position gives no direction to look in, so the rotation is left as
  // it is.
  if (toTarget.sqrMagnitude() < 1e-8f) return;
  const engine::Quaternion look = engine::Quaternion::LookRotation(toTarget.normalized());
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, engine::Time::deltaTime * speed));
}

void EnemyEnity::LookAtExactly(const engine::Vector3& pos) { LookAtFrom(*transform(), pos); }

void EnemyEnity::LookAtFrom(engine::Transform& tran, const engine::Vector3& pos) {
  if ((pos - tran.position()).sqrMagnitude() >= 1e-8f) tran.LookAt(pos);
}

void EnemyEnity::FaceAtOwnHeight(const engine::Vector3& pos) { LookAtExactly(AtOwnHeight(pos)); }

// Gives the point the enemy's own height, so turning towards it keeps him upright and distances to
// it ignore the difference in height.
engine::Vector3 EnemyEnity::AtOwnHeight(const engine::Vector3& point) const {
  return {point.x, transform()->position().y, point.z};
}

EnemyHidePoint* EnemyEnity::CurHidePoint() const { return EnemyManager::Instance().GetEnemyHideByInstanceId(InstanceId); }

void EnemyEnity::MoveAgentTo(const engine::Vector3& target) {
  if (!AIAgent || !AIAgent->isActiveAndEnabled()) return;
  // Undoes an earlier StopAgent, after which the agent would keep standing despite its new
  // destination.
  AIAgent->SetIsStopped(false);
  AIAgent->SetDestination(target);
}

void EnemyEnity::StopAgent() {
  if (AIAgent) AIAgent->SetIsStopped(true);
}

// All three conditions are needed: an agent that has just been given a target is still standing,
// and one that passes close by is still moving. An enemy without an agent counts as arrived, so
// nothing waits for it.
bool EnemyEnity::HasArrivedAt(const engine::Vector3& point) const {
  static constexpr float kStill = 0.01f;
  static constexpr float kNear = 1.0f;
  if (!AIAgent) return true;
  const float velocity = AIAgent->velocity().magnitude();
  const float speed = AIAgent->speed();
  // Stillness is measured against the agent's own speed: at 3.5 it must be slower than 0.035. With
  // a speed of zero the plain velocity is used, which avoids a division by zero.
  const float ratio = speed > 0 ? velocity / speed : velocity;
  return std::abs(ratio) < kStill && engine::Vector3::Distance(transform()->position(), AtOwnHeight(point)) < kNear &&
         !AIAgent->hasPath();
}

void EnemyEnity::DissovleEffect(float delta) {
  // The clamped value is also kept in the field, so it matches what the materials were given.
  CurDissovleThreshold = std::clamp(delta, 0.0f, 1.0f);
  for (const engine::Ref<engine::Renderer>& renderer : DissolveRender) {
    if (!renderer) continue;
    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
      if (material) material->SetFloat("_Threshold", CurDissovleThreshold);
    }
  }
}

void EnemyEnity::SetNoHeadShoot() {
  if (headBody) headBody->isHead = false;
}

// ---- healing

void EnemyEnity::SetIsForCuring(bool value) {
  // Clearing the flag drops the link to the medic too. Setting it leaves CurEnemyCure for the
  // caller to fill in.
  isForCuring = value;
  if (!value) CurEnemyCure = nullptr;
}

void EnemyEnity::StartCuring() {
  cureParticle = EnemyManager::Instance().GetCurePar();
  // The particle is placed once and is not attached, so it does not follow a patient who moves.
  if (cureParticle) cureParticle->transform()->SetPosition(transform()->position());
}

void EnemyEnity::Curing(float hp) {
  // The hit points are raised first, so the bar below shows the healed value.
  enemyData.AddHp(hp);
  ShowHpManager::Instance().ShowSlider(sliderHpPos.get(), static_cast<int>(enemyData.CurHp),
                                       static_cast<int>(enemyData.CurAllHp));
}

// With the flag cleared, the next hit this enemy survives may call a medic again.
void EnemyEnity::CuringFinish() {
  isForCuring = false;
  CurEnemyCure = nullptr;
}
