#pragma once
// The component of every enemy soldier and the base of every kind and of the
// boss. Itself it is the rifleman: a burst of three bullets per attack. It
// holds the enemy's row and hit points, owns its state machine on the enemy
// state-machine manager, moves the body with its navigation agent, takes the
// player's hits, decides when a hit makes it flee or strike back, dies with
// its gold and fires at the player.
//
// An object is reused from the enemy manager's pool for later enemies of the
// same template: every reuse calls Init again, which keeps the state machine
// (built once per object), the patrol partner and the agent's own speeds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/BarrierType.h"
#include "combat/enemies/BodyType.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnityData.h"
#include "combat/enemies/EnemyState.h"
#include "combat/scene/SceneMarkers.h"
#include "core/framework/Timer.h"
#include "core/framework/fsm/Fsm.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

class RayHitInfo;
class EnemyCure;
class MuzzleFlashes;
class RenderVis;
class PointRendering;

class EnemyEnity : public engine::Behaviour {
 public:
  static constexpr float kFlinchAngle = -15;    // degrees about x when hit
  static constexpr float kFlinchRecovery = 10;  // lerp factor per second back to rest
  static constexpr float kBurstSpacing = 0.11f;   // seconds between the rifleman's bullets
  static constexpr float kShotgunSpacing = 0.3f;  // seconds between the shield man's blasts
  static constexpr int kBulletsPerBurst = 3;
  static constexpr int kHurtingBullet = 2;  // the only bullet of a burst that can carry damage
  static constexpr float kBulletDrop = 0.5f;  // metres below the target the other bullets aim
  // Hits counted on a corpse, its death included: it absorbs 4 more automatic shots, and the fifth is not fired.
  static constexpr int kMaxDeathShootTimes = 4;
  static constexpr float kArrivalTurnSeconds = 1;
  static constexpr float kArrivalTurnSpeed = 50;
  static constexpr int kHeadKillVibrate = 35;  // milliseconds
  static constexpr int kStandLookPercent = 50;  // a draw of [0, 100) at most this starts the patrol standing

  ~EnemyEnity() override;

  // ---- virtual operations, in the order every kind and the boss share
  virtual void Init(int EnemyId, int type, int objId, int hp);
  // A shot of the player: the gun's damage, whether the collider is the head, the aim result, the zone.
  virtual void Hurt(double _atk, bool isHead, const RayHitInfo& rayhitInfo, BodyType bodyType);
  virtual void DeathAction(bool isHead, const RayHitInfo& rayHitInfo);
  // The reaction to a hit or to an ally's alert: flee, strike back, re-route or nothing.
  virtual void TryTrrigerAttack();
  virtual void AttackWarning(float _delayTime);
  virtual void StopAttack();
  virtual void HurtEffect(const RayHitInfo& rayhitInfo);
  virtual void Blood(const RayHitInfo& rayhitInfo);
  // playerHidePoint: the player's cover point; targetPos: the player's hit position at the attack's start.
  virtual void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos);
  virtual void CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool isHurt,
                            const std::shared_ptr<std::vector<float>>& offsetRange, int index);
  // The callback of a projectile that reached the player.
  virtual void DamageCheck();
  // Patrol start: faces the player, then StandLook or WalkLook.
  virtual void WalkState();
  virtual void EnemyCanShoot() {}
  virtual void InitFsm();
  virtual void ChangeFsmState(EnemyState _state);
  virtual void CheckPosStateToArrive(EnemyHidePoint* curEnemyPoint);
  virtual void RotateCharactor(const engine::Vector3& tarPos, float speed);
  virtual void ChangeStateByBarrierType(BarrierType barrierType);
  virtual void SetEnemyState(EnemyState _state);
  // The clean-up when the object is destroyed.
  virtual void CleanUpOnDestroy();

  // ---- other operations
  // The player's rifle stops firing at a corpse hit more than three times.
  bool IsMaxDeathShootTimes() const { return enemyData.DeathHitTimes > kMaxDeathShootTimes; }
  bool IsDeath() const { return enemyData.IsDeath; }
  // Cancels the turn, the fade-in and the delayed run.
  void OnDestroyAll();
  // Clamped to [0, 1] and set as "_Threshold" on every material of DissolveRender.
  void DissovleEffect(float delta);
  void SetNoHeadShoot();
  void AddBarrierTypeList(BarrierType barrierType) { oldBarrierTypeList.push_back(barrierType); }
  // Turns toward `pos` over `time` seconds of game time at Slerp factor `speed`, then looks at it exactly.
  void RotateAnim(float time, const engine::Vector3& pos, float speed);
  // The run-away rate in percent of a cover point's kind.
  int GetRateByBarrierType(const EnemyHidePoint* point) const;
  // Appends the whole seconds since the last shot (or Init) to shootTimeList.
  void PrintShootTime();
  // The point's position at this enemy's own height.
  engine::Vector3 AtOwnHeight(const engine::Vector3& point) const;
  // Looks at `pos` (at its own height); nothing when standing on it.
  void LookAtExactly(const engine::Vector3& pos);
  // Turns `tran` to look at `pos`; nothing when it stands on it.
  static void LookAtFrom(engine::Transform& tran, const engine::Vector3& pos);
  void FaceAtOwnHeight(const engine::Vector3& pos);
  // The agent resumes toward `target`; nothing while the agent is off.
  void MoveAgentTo(const engine::Vector3& target);
  void StopAgent();
  // Still, within 1 m of `point` at its own height, and without a path.
  bool HasArrivedAt(const engine::Vector3& point) const;
  // The enemy's cover point, logged when it holds none.
  EnemyHidePoint* CurHidePoint() const;

  const std::string& GetInstanceId() const { return InstanceId; }
  const std::string& GetFsmKey() const { return _fsmKey; }
  void SetFsmKey(const std::string& key) { _fsmKey = key; }

  // ---- healing, driven by a medic
  void StartCuring();
  void Curing(float hp);
  void CuringFinish();
  bool GetCanCure() const { return enemyData.CurHp < enemyData.CurAllHp; }
  bool IsForCuring() const { return isForCuring; }
  // false also forgets the medic.
  void SetIsForCuring(bool value);

  void Reflect(engine::Fields& f) override;
  void Update() override;
  void OnDestroy() override;

  EnemyEnityData enemyData;
  EnemyType enemyType = EnemyType::Bottom;
  engine::Ref<engine::NavMeshAgent> AIAgent;
  engine::Ref<engine::Animator> EnemyAnimator;
  float curSpeed = 0;  // the agent's own speeds, remembered at the first Init
  float curAngleSpeed = 0;
  float PerceptionDis = 5;  // metres within which an attack alerts an ally
  bool IsBreakMove = false;
  bool IsNoRunToAttak = false;
  bool IsEscapeByShoot = false;
  bool IsSquatAttack = false;
  engine::Ref<engine::Transform> HurtTranRoot;  // the bone that flinches; may be absent
  engine::Ref<engine::Transform> FirePos;
  engine::Ref<MuzzleFlashes> MuzzleFlash;
  engine::Ref<engine::Transform> sliderHpPos;  // anchor of the hit-point bar and the attack warning
  engine::Ref<EnemyBody> headBody;
  std::vector<engine::Ref<engine::Renderer>> DissolveRender;
  float CurDissovleThreshold = 0;  // 0 visible ... 1 gone
  bool IsShowShadow = true;
  engine::Ref<RenderVis> renderVis;
  engine::Ref<PointRendering> pointRendering;
  std::shared_ptr<Timer> RotateTimer;
  std::shared_ptr<Timer> ShowDissloveTimer;
  std::shared_ptr<Timer> RunDelayTimer;
  std::string _fsmKey;
  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyEnity>> _fsm;
  EnemyState CurEnemyState = EnemyState::None;
  std::string InstanceId;
  int StateLoopTimes = 0;      // attacks in a row from the present cover point
  int StateCareLoopTimes = 0;  // attacks since the assist changed the cover kind
  engine::Ref<PlayerHidePoint> CurPlayerHidePoint;
  engine::Ref<EnemyHidePoint> walkHidePoint;  // the patrol partner, kept for the object's life
  std::vector<BarrierType> oldBarrierTypeList;
  std::vector<int> shootTimeList;  // whole seconds between shots, oldest first
  double testShootTime = 0;        // device seconds of the last shot (or Init)
  bool isForCuring = false;
  engine::Ref<EnemyCure> CurEnemyCure;
  engine::Ref<engine::ParticleSystem> cureParticle;

 protected:
  // The death steps every soldier shares, around the report to the enemy manager.
  void DeathSteps(bool isHead, const RayHitInfo& rayHitInfo, const std::function<void()>& report,
                  bool hideCureParticle);
  // The shot's hit roll against the assisted hit rate.
  bool RollHit() const;
  // A fresh copy of the aim offsets for one burst: in cover or exposed.
  static std::shared_ptr<std::vector<float>> BurstOffsets();
  // Registers the burst's bullets `spacing` seconds apart; `onBullet` runs before each.
  void FireBurst(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, float spacing,
                 const std::function<void()>& onBullet);
  // Starts the muzzle flash; the kinds with short flashes set its seconds at Init.
  void FlashMuzzle();
  void SetMuzzleFlashTime(float seconds);
  // The shield man's and the tutorial enemy's three blasts, each with its sound and flash.
  void ShotgunBurst(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos);
  // The player's hit as the kind flags it; statistics only when it landed.
  void HurtPlayer(int atk, bool isBokenScreen, bool isNoDefence);
  // A particle of a hit pool at the hit point, turned from the forward axis to the normal.
  static void PlaceAtHit(engine::ParticleSystem* particle, const RayHitInfo& hit);

  std::vector<std::shared_ptr<Timer>> burstTimers;  // the bullets of the running burst
};
