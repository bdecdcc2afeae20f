#pragma once
// The player in battle. Owns the one PlayerData of the run (loaded at
// start-up, saved with the progress), the upgrade accessors and the weapon
// trial, builds the player's body, hand and guns when a level has loaded
// ("LOAD_PLAYER" -> "LOAD_PLAYER_FINISH"), and tears them down again. A
// teardown with nothing built does nothing.
//
// The construction is a chain of asynchronous template loads: body, shadow,
// hand, main gun, second gun. A gun of the battle that is missing from the gun
// table, or a template that does not arrive, is logged and ends the chain.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/player/ChangeGuntype.h"
#include "combat/player/GunEnity.h"
#include "combat/player/PlayerData.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerHand.h"
#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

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

  // ---- construction
  void CreatePlayer();
  // Swaps the gun in hand with the other one.
  void ChangeGunModel();
  // A gun model on its body bone (gunInitRot, gunInitPos, gunInitScale); the row goes into the gun.
  void SetGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const;
  // A gun model in the first-person hand (gunShootRot1, gunShootPos1, gunShootScale1).
  void SetShootGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const;
  void ShowHandActive(bool isShow);
  void DestroyAll();

  // ---- damage, death and revive
  // Full hit points and ammunition with their HUD notifications; the shield off.
  void ResetData();
  void Revive();
  void Invincible();
  void SetPlayerInvincible(bool on);
  // The boss fight: the player's hit-point bar shows with the current values and never hides.
  void SetHpNoTime();
  void Death();

  PlayerData playerData;

  const std::string path = "Assets.Project.Prefabs.Player.{0}.prefab";
  const std::string playerShadowPath = "PlayerProjectorShadow";
  const std::string gunPath = "Assets.Project.Prefabs.Gun.{0}.prefab";

  engine::Ref<PlayerEnity> playerEnity;
  engine::Ref<engine::GameObject> PlayerProjectorShadow;
  engine::Ref<PlayerHand> CurPlayerHand;
  engine::Ref<GunEnity> mainGunEnity;
  engine::Ref<GunEnity> animBoneGunEnity;  // the first-person copy of the main gun, in the hand
  engine::Ref<GunEnity> secondGunEnity;
  engine::Ref<GunEnity> curGunEnity;
  ChangeGuntype CurGuntype = ChangeGuntype::MainGun;
  engine::Vector3 RunRotate{0, -70, 0};   // degrees
  engine::Vector3 IdleRotate{0, -90, 0};  // degrees

  float invincibleTime = 8;  // seconds of game time after a revive
  std::shared_ptr<Timer> invincibleTimer;
  bool isInvincible = false;
  std::shared_ptr<Timer> deadDelayTimer;
  std::shared_ptr<Timer> reloadTimer;
  bool isNoTime = false;  // the hit-point bar never hides (boss fight)
  engine::Ref<PlayerHidePoint> grenadeHidePoint;

 private:
  friend class Singleton<PlayerManager>;
  PlayerManager() = default;

  // Loads and copies a template for the construction numbered `build`; a teardown or a newer
  // construction in between drops the answer.
  void LoadTemplate(const std::string& asset, int build, bool shown, std::function<void(engine::GameObject*)> next);
  void OnBodyLoaded(engine::GameObject* body);
  void OnShadowLoaded(engine::GameObject* shadow);
  void OnHandLoaded(engine::GameObject* hand);
  void CreateMainGun();
  void CreateSecondGun();
  void CreateGunFinish();
  // The row of a battle gun, or null with "[CreateGun] Config Is Error" + id.
  const GunConfigStruct* BattleGunRow(int gunId) const;
  void ShowPlayerSlider() const;
  GunEnity* TakeGun(engine::GameObject* copy, const GunConfigStruct& row) const;

  int _build = 0;  // numbers the constructions; DestroyAll starts a new number
};
