#pragma once
// The player in battle, one class over four files:
//   PlayerManager.cpp        the run's PlayerData, upgrades and the weapon trial
//   PlayerManagerBuild.cpp   the construction chain, the gun swap, the tracer and shell pools, the teardown
//   PlayerManagerInput.cpp   the aim cast, the pad and buttons, firing and shot resolution, reload
//   PlayerManagerDamage.cpp  damage, death, revive, invincibility and the cover tips
//
// The construction ("LOAD_PLAYER" -> "LOAD_PLAYER_FINISH") is a chain of
// asynchronous template loads: body, shadow, hand, main gun with its
// first-person copy, muzzle flash and shell, tracer, then the second gun with
// its flash and tracer, then the pools. It ends with the run to the first
// cover. A battle whose scene lacks a start point or a Left cover point, or
// whose gun row or template is missing, is given up: logged, and the game
// goes back to the main menu with a toast.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/player/ChangeGuntype.h"
#include "combat/player/GunEnity.h"
#include "combat/player/PlayerData.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerHand.h"
#include "combat/player/RayHitInfo.h"
#include "combat/scene/BulletProjectile.h"
#include "combat/scene/BulletShell.h"
#include "combat/scene/ProjectorShadow.h"
#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class EnemyEnity;
class PlayerHidePoint;

class PlayerManager : public Singleton<PlayerManager> {
 public:
  // ---- data (start-up and save)
  void InitData();
  void SaveData();
  // Trial of one gun for the coming battle: a rifle replaces the main gun, any other the second.
  void SetTryUseWeapon(int id);
  void ResetTryUseWeapon();

  // ---- upgrades
  int GetCurFireLv() const;
  int GetCurHpLv() const;
  int GetMaxAttributeLv() const;
  bool IsMaxLevel(PlayerAttribute type) const;
  // No cap, cost or save here: the caller pays and checks IsMaxLevel.
  void SetDataLvUp(PlayerAttribute type);
  // The value of the current level and the cost of the next, as short texts.
  std::vector<std::string> GetLvData(PlayerAttribute type) const;

  // ---- construction and pools
  void CreatePlayer();
  // Swaps the gun in hand with the other one.
  void ChangeGunModel();
  // A gun model on its body bone (gunInitRot, gunInitPos, gunInitScale); the row goes into the gun.
  void SetGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const;
  // A gun model in the first-person hand (gunShootRot1, gunShootPos1, gunShootScale1).
  void SetShootGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const;
  // `DefaultBulletCount` tracers of the template and as many shells.
  void InitBulletPool(BulletProjectile& bullet);
  void InstancePool(BulletProjectile& bullet);
  void InstanceBulletShellPool(BulletShell& shell);
  // Copies under scene layer 75 with a reset local transform; none for an empty template.
  BulletProjectile* CreateBullet(BulletProjectile& bullet);
  BulletShell* CreateBulletShell(BulletShell& shell);
  // The tracer of one shot, from the gun in hand's muzzle toward `hit`.
  void SpawnBullet(const engine::RaycastHit& hit);
  // A shell from the gun in hand's ejection point.
  void SpawnBulletShell();
  // Back into the pool; an object already hidden is left alone.
  void ReclyBullet(BulletProjectile* bullet);
  void ReclyBulletShell(BulletShell* shell);
  // Destroys every pooled and flying tracer and shell.
  void ClearBullet();
  void ShowHandActive(bool isShow);
  void DestroyAll();

  // ---- aiming (the camera rig casts every frame while a finger is on the pad, else every 0.2 s)
  void RayHit();
  bool IsAimAtEnemy() const { return RayHitInfoEnity.IsColider; }
  bool GetMainGunIsSniper() const;
  // The battle runs and the player is out of cover.
  bool IsShoot() const;

  // ---- the pad
  void PlayerPointDown();
  void PlayerDrag();
  void PlayerPointUp();
  // The pop-out, from HideIdle in a running battle with no reload.
  void OpenShootCamera();
  // The sniper pops out only onto an enemy or a shield.
  void OpenSniperCamera();
  // Back into cover; a reload instead when the gun in hand is empty.
  void UpHandHide();

  // ---- firing
  // The aim's collider is no enemy, a missile, or a corpse that still takes shots.
  bool IsCanShont() const;
  void Fire();
  void StopFire();
  // A shot once the gun's interval of real time has passed since the last: whether it was started.
  // An empty magazine starts the reload instead.
  bool OpenFire();
  // The sniper's release: whether a shot was started. False (the caller ducks) when none was.
  bool SnipingFire();
  // The shot's effect on what the aim hit, then the sound, vibration, tracer and shell.
  void Shoot();
  // AttackValue of the fire-power level x (the gun's Attack + 1).
  double GetGunAttack() const;
  void PlayHitMetalAudio() const;
  void VibrateLight() const;

  // ---- buttons: each answers whether it accepted the click
  bool ReloadClick();
  bool ChangeGunClick(ChangeGuntype type);
  void StopReload();
  bool ChangePosClick();

  // ---- damage, death and revive
  // A hit by an enemy: whether it counted (see PlayerManagerDamage.cpp).
  bool Hurt(int atk, const std::string& enemyId, bool isBokenScreen, bool isNoDefence);
  void RecudeHpAction(bool isSniper);
  // Full hit points and ammunition with their HUD notifications; the shield off; the tips and a
  // pending "GAME_FAIL" forgotten.
  void ResetData();
  void Revive();
  void Invincible();
  void SetPlayerInvincible(bool on);
  void PlayerBulletParticle();
  // The boss fight: the player's hit-point bar shows with the current values and never hides.
  void SetHpNoTime();
  // Harmless without a body.
  void Death();
  // Where enemies aim: the exposed or the in-cover point; null without a body.
  engine::Transform* GetPlayerHitPos() const;
  bool IsUpSlider() const;
  bool IsShowOptTipsByHp() const;
  // Not running between cover points: explosives reach the player in cover.
  bool IsCanCrump() const;

  // ---- cover tips
  void MoveTipsHandle(PlayerHidePoint* target, EnemyEnity* enemy);
  void CanelTipHandle(PlayerHidePoint* target, EnemyEnity* enemy);
  void GrenadeEnemyAttack(PlayerHidePoint* target);
  void BossMissleAttack(PlayerHidePoint* target);
  void CanelGrenadeEnemyAttack();

  PlayerData playerData;

  // ---- construction
  const std::string path = "Assets.Project.Prefabs.Player.{0}.prefab";
  const std::string playerShadowPath = "PlayerProjectorShadow";
  const std::string gunPath = "Assets.Project.Prefabs.Gun.{0}.prefab";
  const std::string muzzleFlashPath = "Assets.Project.Prefabs.MuzzleFlash.{0}.prefab";
  const std::string bulletPath = "Assets.Project.Prefabs.Bullet.{0}.prefab";
  const std::string bulletShellPath = "Assets.Project.Prefabs.Bullet.BulletShell.prefab";
  engine::Ref<PlayerEnity> playerEnity;
  engine::Ref<ProjectorShadow> PlayerProjectorShadow;
  engine::Ref<PlayerHand> CurPlayerHand;
  engine::Ref<GunEnity> mainGunEnity;
  engine::Ref<GunEnity> animBoneGunEnity;  // the first-person copy of the main gun, in the hand
  engine::Ref<GunEnity> secondGunEnity;
  engine::Ref<GunEnity> curGunEnity;
  ChangeGuntype CurGuntype = ChangeGuntype::MainGun;
  engine::Ref<BulletShell> bulletShellObj;  // the shell template, hidden
  int DefaultBulletCount = 5;               // copies made per pool fill
  std::map<std::string, std::deque<engine::Ref<BulletProjectile>>> BulletPool;  // idle, by BulletName
  std::vector<engine::Ref<BulletProjectile>> shootingBulletList;
  std::deque<engine::Ref<BulletShell>> BulletShellPool;
  std::vector<engine::Ref<BulletShell>> shootingBulletShellList;
  engine::Vector3 RunRotate{0, -70, 0};   // degrees
  engine::Vector3 IdleRotate{0, -90, 0};  // degrees

  // ---- aiming and firing
  engine::Vector3 CursorScreenpoint;  // the HUD crosshair's screen point, written by the HUD
  float CastRayRadius = 0.1f;         // metres, with the rifle
  float SniperCastRayRadius = 0.05f;  // metres, with the sniper rifle
  RayHitInfo RayHitInfoEnity;
  std::shared_ptr<Timer> ReloadTimer;

  // ---- damage
  float invincibleTime = 8;  // seconds of game time after a revive
  std::shared_ptr<Timer> invincibleTimer;
  bool isInvincible = false;
  std::shared_ptr<Timer> deadDelayTimer;  // the pending "GAME_FAIL"
  bool isNoTime = false;                  // the hit-point bar never hides (boss fight)
  // Per cover point (by instance id), the enemy attacks counted toward its tip; an enemy may count often.
  std::map<int, std::vector<const EnemyEnity*>> moveTipsDics;
  int contionTimes = 3;  // counted attacks on one cover point that raise the tip
  engine::Ref<PlayerHidePoint> grenadeHidePoint;

 private:
  friend class Singleton<PlayerManager>;
  PlayerManager() = default;

  // Loads and copies a template for the construction numbered `build`; a teardown or a newer
  // construction in between drops the answer. A template that does not arrive gives the battle up.
  void LoadTemplate(const std::string& asset, int build, bool shown, std::function<void(engine::GameObject*)> next);
  void OnBodyLoaded(engine::GameObject* body);
  void OnShadowLoaded(engine::GameObject* shadow);
  void OnHandLoaded(engine::GameObject* hand);
  void CreateMainGun();
  void OnMainGunLoaded(engine::GameObject* copy, const GunConfigStruct& row);
  void CreateMainEffects(const GunConfigStruct& row);
  void CreateGunBullet(GunEnity& gun, const GunConfigStruct& row, std::function<void()> next);
  void CreateSecondGun();
  void CreateGunFinish();
  // The muzzle flash of a gun's row under its muzzle; none for a template without MuzzleFlashes.
  MuzzleFlashes* TakeMuzzle(engine::GameObject* copy, GunEnity& gun, const GunConfigStruct& row) const;
  // The row of a battle gun, or null with "[CreateGun] Config Is Error" + id.
  const GunConfigStruct* BattleGunRow(int gunId) const;
  GunEnity* TakeGun(engine::GameObject* copy, const GunConfigStruct& row) const;
  // The player's bar with hit points floored at 0.
  void ShowPlayerSlider(bool noTime) const;

  // The aim of the animator's state, and the running reload.
  PlayerState AnimatorState() const;
  bool IsReloading() const;
  // Dead, or nothing built: no input does anything.
  bool IsInputIgnored() const;

  int _build = 0;  // numbers the constructions; DestroyAll starts a new number
};
