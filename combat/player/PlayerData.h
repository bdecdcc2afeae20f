#pragma once
// The player's profile and battle state in one plain object: upgrade levels,
// skin, the two equipped guns and a one-battle trial of either, the gun in
// hand, both guns' ammunition, hit points and the dead flag. Made and loaded
// once at start-up by PlayerManager::InitData and kept for the run.
//
// Stored keys (ints): "PlayerLevel" 1, "PlayerSkinId" 0, "PlayerHpLv" 1,
// "PlayerAttackLv" 1, "MainGunId" -1, "SecondGunId" -1 (-1: none chosen yet,
// the first owned gun of the slot is taken). A stored value of another type,
// a skin past the skin table or a gun missing from the gun table is logged with
// its key and read as the default. Nothing is saved before the data has loaded.
// Table values the battle divides by (a gun's StandUpTimeMutil, the full hit
// points) are logged at load when they are not above 0.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/IPlayerPrefs.h"
#include "core/data/records/GunConfigStruct.h"
#include "core/data/records/PlayerConfigStruct.h"
#include "core/data/records/PlayerLevelConfigStruct.h"

enum class PlayerAttribute { AttackAttribute = 0, HpAttribute = 1 };

class PlayerData {
 public:
  PlayerData();

  // Creates the store accessor, then InitGunData and InitPlayerData.
  void InitData();
  void InitGunData();
  void InitPlayerData();
  // Writes the six keys; does nothing before InitData.
  void SaveData();
  bool IsLoaded() const { return _prefs != nullptr; }

  // ---- look-ups
  // The row of that `Level`; a level missing from the table gives the row of MaxLevel.
  const PlayerLevelConfigStruct& GetLvData(int lv) const;
  // The gun row of that id; null, with the error "GetGunDataById Error " + id, when it is not in the table.
  const GunConfigStruct* GetGunDataById(int gunId) const;
  // The same without the log, for questions asked every frame.
  const GunConfigStruct* FindGun(int gunId) const;
  const GunConfigStruct* GetCurGunData() const;
  // Body and hand template names of the skin; empty, with an error, when the skin row is missing.
  std::string GetCurPlayerSkinPath() const;
  std::string GetCurPlayerHandSkinPath() const;

  // ---- equipped guns and trials
  int GetMainId() const;
  int GetSecondId() const;
  bool GetIsEquipped(int weaponid) const;
  // Type 1 equips a main gun and clears isChangeGun; any other type equips a second gun and sets it.
  void SetSelectWeapon(int id, int type);
  bool GetIsTryUse() const;
  int GetDefultMainBullet() const;
  int GetDefultSecondBullet() const;

  // ---- hit points
  // The hit-point level's HealthValue plus the skin's, truncated toward zero.
  int FullHp() const;
  bool isDeath() const { return _isDeath; }
  // Not dead, full hit points; sends "BATTLE_VIEW_PLAYERHP".
  void ResetFullHp();
  // [max(curHp, 0), DefaultHp, empty]: the HUD never shows negative hit points.
  void SendPlayerHp() const;
  // curHp / DefaultHp; 1 (unhurt) when the tables give no full hit points.
  float HpRate() const;

  // ---- ammunition
  // Both magazines full; sends "BATTLE_VIEW_BULLETCOUNT".
  void ResetFullBullect();
  // The gun in hand full; sends nothing (the HUD's reload bar refreshes its counters).
  void ReloadBullect();
  // One bullet fewer in hand (no floor: callers fire only with bullets left); sends the count.
  // Nothing while the unlimited-ammunition skill is on.
  void RecudeBullet();
  // After the gun in hand changed: the two counts swap places.
  void ChangeGunBullect();
  void SendBulletCount() const;

  std::map<int, PlayerLevelConfigStruct> playConfigData;  // by Level
  int MaxLevel = 0;                                       // highest Level: the cap of both upgrades
  int curHp = 0;                                          // may go below 0
  int DefaultHp = 100;
  int _curPlayerLevelId = 1;  // nothing in the game raises it
  int _curPlayerSkinId = 0;   // row position in the skin table
  bool _isDeath = false;
  std::map<int, GunConfigStruct> gunConfig;  // by GunID
  int _curMainGunId = 1;
  int _curSecondGunId = 2;
  int _curWeaponId = 0;  // the gun in hand
  int _tempMainGunId = 1;
  int _tempSecondGunId = 2;
  bool isMainTryUse = false;
  bool isSecondTryUse = false;
  bool isChangeGun = false;  // the next battle starts with the second gun in hand
  int curBullet = 0;         // in the gun in hand
  int secondBullet = 0;      // in the other gun
  std::unique_ptr<IPlayerPrefs> _prefs;
  int curHpLv = 1;
  int curAttackLv = 1;

 private:
  int Magazine(int gunId) const;
  const PlayerConfigStruct* SkinRow() const;
  // A stored gun that the table no longer has is forgotten, so the slot takes its first owned gun again.
  int ReadGunId(const char* key) const;
};
