#pragma once
// The boss helicopter of a boss level: an enemy that flies in once every
// planned enemy is dead, hovers over a boss cover point and cycles missile,
// missile, gun attacks at the player's cover point, each announced by a
// warning icon. Three destructible parts, the left and right missile pods and
// the gun pod, have hit points of their own; a destroyed pod stops its
// attack. It takes no damage until the HUD has shown its bar, at most 30 % of
// its full hit points a hit, and its death wins the level with three times
// an enemy's gold.

#include <memory>
#include <vector>

#include "combat/effects/IEffectAction.h"
#include "combat/enemies/BossBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "engine/render/Material.h"

class EnemyBossFly : public EnemyEnity {
 public:
  static constexpr float kMuzzleFlashSeconds = 1.8f;
  static constexpr float kSidePodShare = 0.3f;  // of the boss's hit points, each missile pod
  static constexpr float kGunPodShare = 0.2f;
  static constexpr float kMaxHitShare = 0.3f;  // of the full hit points, the most one hit takes
  static constexpr int kGoldTimes = 3;
  static constexpr float kDeathBlastHeight = 8;  // metres above the boss
  static constexpr int kLaunchesPerPod = 2;
  static constexpr float kLaunchSpacing = 0.2f;  // seconds between a pod's missiles
  static constexpr int kBurstBullets = 15;
  static constexpr float kBurstSpacing = 0.11f;
  static constexpr float kMissileStartScale = 2;
  static constexpr float kMissileEndScale = 1;
  static constexpr float kMissileFlightSeconds = 3.5f;
  static constexpr float kMissileReach = 12;  // metres ahead of the launch point, the path's middle point
  static constexpr float kFlashSeconds = 0.05f;
  static inline const char* const kMissileFire = "enemy_boss_helicopter_fire_1";
  static inline const char* const kGunFire = "enemy_boss_helicopter_fire_2";
  static inline const char* const kExplode = "enemy_explode5";

  ~EnemyBossFly() override;

  // ---- the base's operations it replaces
  void Init(int EnemyId, int type, int objId, int hp) override;
  void Hurt(double atk, bool isHead, const RayHitInfo& hit, BodyType bodyType) override;
  void DeathAction(bool isHead, const RayHitInfo& rayHitInfo) override;
  // The missile warning icon over `tran_hurtTipPos`.
  void AttackWarning(float delay) override;
  void StopAttack() override;
  void HurtEffect(const RayHitInfo& hit) override;
  // The missile volley: two missiles from each living side pod.
  void Shoot(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos) override;
  // The missiles' damage to the player.
  void DamageCheck() override;
  // The HUD has shown the boss bar: hits do damage from now on.
  void EnemyCanShoot() override { bossCanHit = true; }
  void InitFsm() override;
  void ChangeFsmState(EnemyState state) override;
  void CleanUpOnDestroy() override;
  // One bullet of the gun burst; the offsets play no part in its aim.
  void CreateBullet(const engine::Vector3& playerHidePoint, const engine::Vector3& targetPos, bool isHurt,
                    const std::shared_ptr<std::vector<float>>& offsetRange, int index) override;

  // ---- its own
  void SetBodyHp(float hp);
  // The damage a shot on zone `bodyType` counts toward the boss: what a living part took, else all of it.
  float BodyHurt(BodyType bodyType, float atk);
  bool BodyAllDeath() const;
  bool SidePodsDead() const;
  bool GunPodDead() const;
  void BossCreateBullet(engine::Transform* launchPoint, const engine::Vector3& target);
  // The gun burst: fifteen bullets at the player's cover point.
  void Shoot(const engine::Vector3& playerHidePoint);
  // The gun bullets' damage to the player.
  void ShootDamageCheck();
  // The gun warning icon over `tran_hurtTipPos`.
  void AttackWarningTommy(float delay);
  void ShowWeakness();
  // Chooses the next attack of the cycle and enters it.
  void SetShootFsm();

  void Reflect(engine::Fields& f) override;

  std::shared_ptr<MerrowGames::Framework::Fsm::Fsm<EnemyBossFly>> sniperFsm;
  engine::Ref<engine::Transform> tran_pos;  // where the tip that all parts are destroyed shows
  std::vector<engine::Ref<engine::Transform>> firePos_left;
  std::vector<engine::Ref<engine::Transform>> firePos_right;
  IEffectAction* hitEfft = nullptr;
  IEffectAction* deathEfft = nullptr;
  bool bossCanHit = false;
  engine::Ref<engine::Transform> tran_hurtTipPos;  // where the attack warning shows
  int shooType = 0;                                // place in the attack cycle: 0, 1 or 2
  engine::Ref<BossBody> leftBody;
  engine::Ref<BossBody> rightBody;
  engine::Ref<BossBody> downBody;
  std::shared_ptr<engine::Material> meshMaterial;  // the hull; its "_Color" flashes red on a hit

 private:
  void LaunchVolley(const std::vector<engine::Ref<engine::Transform>>& launchPoints, const std::string& timerName,
                    const engine::Vector3& target);
  void CancelAttackTimers();

  bool _noBodyTipShown = false;
};
