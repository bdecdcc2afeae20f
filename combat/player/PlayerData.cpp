/*
 * Restores the profile from stored ints, indexes the gun and level tables into maps, and keeps hit
 * points and ammunition for the battle, reporting them to the HUD as notifications. InitData has
 * to run first, because the look-ups read the maps it fills. Ammunition is a pair of counters, one
 * for the gun in hand and one for the other gun, so _curWeaponId must be right before either
 * counter is refilled or swapped. A trial gun stands in for the equipped one through GetMainId and
 * GetSecondId and never overwrites the equipped id.
 */
#include "combat/player/PlayerData.h"

#include <algorithm>

#include "combat/battle/SkillManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefs.h"
#include "core/data/StoredInt.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"

namespace {

constexpr const char* kPlayerLevel = "PlayerLevel";
constexpr const char* kPlayerSkinId = "PlayerSkinId";
constexpr const char* kPlayerHpLv = "PlayerHpLv";
constexpr const char* kPlayerAttackLv = "PlayerAttackLv";
constexpr const char* kMainGunId = "MainGunId";
constexpr const char* kSecondGunId = "SecondGunId";
constexpr int kNoGun = -1;

// Levels are accepted as stored because GetLvData later maps a level without a row to the highest
// one.
bool AnyInt(int) { return true; }

// The pop-out's animation speed and the scope's zoom time are divided by it.
void CheckDivisors(const GunConfigStruct& row) {
  if (row.StandUpTimeMutil > 0) return;
  engine::Debug::LogError("Gun table: GunID " + std::to_string(row.GunID) + " has StandUpTimeMutil " +
                          std::to_string(row.StandUpTimeMutil) + "; its pop-out plays at normal speed");
}

}  // namespace

PlayerData::PlayerData() = default;

void PlayerData::InitData() {
  _prefs = std::make_unique<GamePrefs>();
  InitGunData();
  InitPlayerData();
}

// Searches the raw table because gunConfig is filled only after the ids are read. With guns 1, 2
// and 5 in the table, a stored 7 reads as -1, and InitGunData then picks a gun for the slot.
int PlayerData::ReadGunId(const char* key) const {
  // An empty table means the tables did not load: the stored gun is kept rather than lost.
  return StoredInt::Read(key, kNoGun, [](int id) {
    return id == kNoGun || GameJson::GunConfigJson.empty() ||
           std::any_of(GameJson::GunConfigJson.begin(), GameJson::GunConfigJson.end(),
                       [id](const GunConfigStruct& row) { return row.GunID == id; });
  });
}

// Fills an empty slot with the first matching row in table order whose Unlock is 0; later rows
// find the slot taken. If no row qualifies the slot stays at -1, for which GetGunDataById logs an
// error and the magazine counts as 0.
void PlayerData::InitGunData() {
  _curMainGunId = ReadGunId(kMainGunId);
  _curWeaponId = _curMainGunId;
  _curSecondGunId = ReadGunId(kSecondGunId);
  gunConfig.clear();
  for (const GunConfigStruct& row : GameJson::GunConfigJson) {
    if (!gunConfig.emplace(row.GunID, row).second) {
      engine::Debug::LogError("Gun table: GunID " + std::to_string(row.GunID) +
                              " is listed twice; the first row is kept");
    }
    CheckDivisors(row);
    if (row.Unlock != 0) continue;
    if (row.IsSniper() && _curSecondGunId == kNoGun) _curSecondGunId = row.GunID;
    if (row.IsAutomatic() && _curMainGunId == kNoGun) {
      _curMainGunId = row.GunID;
      // The gun in hand was copied from the main slot before the loop, so it would still be -1
      // without this.
      _curWeaponId = row.GunID;
    }
  }
}

void PlayerData::InitPlayerData() {
  _curPlayerLevelId = StoredInt::Read(kPlayerLevel, 1, AnyInt);
  // The skin is a row position, not an id: with 4 skins, 0 to 3 pass and 4 reads as 0.
  _curPlayerSkinId = StoredInt::Read(kPlayerSkinId, 0, [](int skin) {
    const auto& skins = GameJson::PlayerConfigJson;
    return skins.empty() || (skin >= 0 && skin < static_cast<int>(skins.size()));
  });
  curHpLv = StoredInt::Read(kPlayerHpLv, 1, AnyInt);
  curAttackLv = StoredInt::Read(kPlayerAttackLv, 1, AnyInt);
  playConfigData.clear();
  MaxLevel = 0;
  for (const PlayerLevelConfigStruct& row : GameJson::PlayerLevelConfigJson) {
    // emplace keeps the first row of a repeated level. Rows may come in any order, since the
    // maximum is tracked separately.
    playConfigData.emplace(row.Level, row);
    if (row.Level > MaxLevel) MaxLevel = row.Level;
  }
  _isDeath = false;
  // Needs the hit-point level, the skin and the level map, so it comes after all three. curHp is
  // left alone until ResetFullHp.
  DefaultHp = FullHp();
  // Every share of hit points is taken of it.
  if (DefaultHp <= 0)
    engine::Debug::LogError("Player tables: full hit points of " + std::to_string(DefaultHp) +
                            " at hit-point level " + std::to_string(curHpLv));
}

// Writes the equipped ids and not the trial ones, so a trial is not carried into the next run.
void PlayerData::SaveData() {
  if (!_prefs) return;
  _prefs->SetInt(kPlayerLevel, _curPlayerLevelId);
  _prefs->SetInt(kPlayerSkinId, _curPlayerSkinId);
  _prefs->SetInt(kPlayerHpLv, curHpLv);
  _prefs->SetInt(kPlayerAttackLv, curAttackLv);
  _prefs->SetInt(kMainGunId, _curMainGunId);
  _prefs->SetInt(kSecondGunId, _curSecondGunId);
}

// A level below the table also gets the top row: with levels 1 to 30, both 0 and 31 give row 30.
// The empty row is static so that the returned reference stays valid.
const PlayerLevelConfigStruct& PlayerData::GetLvData(int lv) const {
  static const PlayerLevelConfigStruct kNoRow;
  auto found = playConfigData.find(lv);
  if (found == playConfigData.end()) found = playConfigData.find(MaxLevel);
  return found == playConfigData.end() ? kNoRow : found->second;
}

// The pointer leads into gunConfig and is good only until InitGunData clears the map.
const GunConfigStruct* PlayerData::FindGun(int gunId) const {
  auto found = gunConfig.find(gunId);
  return found != gunConfig.end() ? &found->second : nullptr;
}

const GunConfigStruct* PlayerData::GetGunDataById(int gunId) const {
  if (const GunConfigStruct* gun = FindGun(gunId)) return gun;
  engine::Debug::LogError("GetGunDataById Error " + std::to_string(gunId));
  return nullptr;
}

const GunConfigStruct* PlayerData::GetCurGunData() const { return GetGunDataById(_curWeaponId); }

const PlayerConfigStruct* PlayerData::SkinRow() const {
  const auto& skins = GameJson::PlayerConfigJson;
  // The range is checked again here because loading accepts any stored skin while the skin table
  // is empty.
  if (_curPlayerSkinId >= 0 && _curPlayerSkinId < static_cast<int>(skins.size())) return &skins[_curPlayerSkinId];
  engine::Debug::LogError("The skin table has no row " + std::to_string(_curPlayerSkinId));
  return nullptr;
}

std::string PlayerData::GetCurPlayerSkinPath() const {
  const PlayerConfigStruct* skin = SkinRow();
  return skin ? skin->SkinValue : std::string();
}

std::string PlayerData::GetCurPlayerHandSkinPath() const {
  const PlayerConfigStruct* skin = SkinRow();
  return skin ? skin->HandSkinValue : std::string();
}

int PlayerData::GetMainId() const { return isMainTryUse ? _tempMainGunId : _curMainGunId; }

int PlayerData::GetSecondId() const { return isSecondTryUse ? _tempSecondGunId : _curSecondGunId; }

// Compares with the equipped guns only; a gun on trial does not count as equipped.
bool PlayerData::GetIsEquipped(int weaponid) const { return weaponid == _curMainGunId || weaponid == _curSecondGunId; }

void PlayerData::SetSelectWeapon(int id, int type) {
  if (type == GunConfigStruct::kAutomaticShootType) {
    _curMainGunId = id;
    isChangeGun = false;
  } else {
    _curSecondGunId = id;
    isChangeGun = true;
  }
}

bool PlayerData::GetIsTryUse() const { return isMainTryUse || isSecondTryUse; }

int PlayerData::Magazine(int gunId) const {
  const GunConfigStruct* gun = GetGunDataById(gunId);
  return gun ? gun->Magazine : 0;
}

int PlayerData::GetDefultMainBullet() const { return Magazine(GetMainId()); }

int PlayerData::GetDefultSecondBullet() const { return Magazine(GetSecondId()); }

int PlayerData::FullHp() const {
  const PlayerConfigStruct* skin = SkinRow();
  double skinHp = skin ? skin->HealthValue : 0;
  // Adds as doubles and truncates once: 100.6 + 20.5 gives 121, where truncating each part first
  // would give 120.
  return static_cast<int>(GetLvData(curHpLv).HealthValue + skinHp);
}

void PlayerData::ResetFullHp() {
  _isDeath = false;
  // Full hit points are computed afresh, since the hit-point level may have risen after loading.
  curHp = DefaultHp = FullHp();
  SendPlayerHp();
}

float PlayerData::HpRate() const {
  // The casts avoid integer division: 30 of 120 gives 0.25, not 0. A negative curHp gives a
  // negative rate.
  return DefaultHp > 0 ? static_cast<float>(curHp) / static_cast<float>(DefaultHp) : 1;
}

void PlayerData::SendPlayerHp() const {
  // The HUD shows no negative hit points; curHp itself may go below 0.
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_PLAYERHP", std::vector<engine::Value>{std::max(curHp, 0), DefaultHp, engine::Value()});
}

void PlayerData::ResetFullBullect() {
  curBullet = Magazine(_curWeaponId);
  // Compares with GetMainId so that a trial main gun is recognised as the one in hand. With
  // magazines of 30 (main) and 5 (second), holding the second gun gives curBullet 5 and
  // secondBullet 30.
  int other = _curWeaponId == GetMainId() ? GetSecondId() : GetMainId();
  secondBullet = Magazine(other);
  SendBulletCount();
}

void PlayerData::ReloadBullect() { curBullet = Magazine(_curWeaponId); }

void PlayerData::RecudeBullet() {
  if (SkillManager::Instance().IsUnlimtBullet) return;
  --curBullet;
  SendBulletCount();
}

void PlayerData::ChangeGunBullect() {
  std::swap(curBullet, secondBullet);
  SendBulletCount();
  // Reads _curWeaponId, so the gun in hand must already have changed. During a trial of the second
  // gun the flag stays false, whichever gun is held.
  isChangeGun = isSecondTryUse ? false : _curWeaponId == _curSecondGunId;
}

void PlayerData::SendBulletCount() const {
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_BULLETCOUNT", std::vector<engine::Value>{curBullet, true, 0.0f, secondBullet, false});
}
