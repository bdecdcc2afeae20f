#include "combat/player/PlayerData.h"

#include <climits>

#include "core/data/GameJson.h"
#include "core/data/GamePrefs.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

namespace {

constexpr const char* kPlayerLevel = "PlayerLevel";
constexpr const char* kPlayerSkinId = "PlayerSkinId";
constexpr const char* kPlayerHpLv = "PlayerHpLv";
constexpr const char* kPlayerAttackLv = "PlayerAttackLv";
constexpr const char* kMainGunId = "MainGunId";
constexpr const char* kSecondGunId = "SecondGunId";
constexpr int kNoGun = -1;

constexpr int kRifle = 1;
constexpr int kSniper = 2;

void WarnStored(const char* key, const std::string& why, int defaultValue) {
  engine::Debug::LogWarning(std::string("Stored ") + key + " " + why + "; reading its default " +
                            std::to_string(defaultValue));
}

}  // namespace

PlayerData::PlayerData() = default;

void PlayerData::InitData() {
  _prefs = std::make_unique<GamePrefs>();
  InitGunData();
  InitPlayerData();
}

int PlayerData::ReadInt(const char* key, int defaultValue) const {
  if (!engine::KeyValueStore::Default().HasKey(key)) return defaultValue;
  // A value of another type answers whatever default it is asked with.
  int low = _prefs->GetInt(key, INT_MIN);
  if (low != _prefs->GetInt(key, INT_MAX)) {
    WarnStored(key, "is not a whole number", defaultValue);
    return defaultValue;
  }
  return low;
}

int PlayerData::ReadGunId(const char* key) const {
  int id = ReadInt(key, kNoGun);
  // An empty table means the tables did not load: the stored gun is kept rather than lost.
  if (id == kNoGun || GameJson::GunConfigJson.empty()) return id;
  for (const GunConfigStruct& row : GameJson::GunConfigJson) {
    if (row.GunID == id) return id;
  }
  WarnStored(key, "names the gun " + std::to_string(id) + " that the gun table does not have", kNoGun);
  return kNoGun;
}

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
    if (row.Unlock != 0) continue;
    if (row.ShootType == kSniper && _curSecondGunId == kNoGun) _curSecondGunId = row.GunID;
    if (row.ShootType == kRifle && _curMainGunId == kNoGun) {
      _curMainGunId = row.GunID;
      _curWeaponId = row.GunID;
    }
  }
}

void PlayerData::InitPlayerData() {
  _curPlayerLevelId = ReadInt(kPlayerLevel, 1);
  _curPlayerSkinId = ReadInt(kPlayerSkinId, 0);
  if (!GameJson::PlayerConfigJson.empty() &&
      (_curPlayerSkinId < 0 || _curPlayerSkinId >= static_cast<int>(GameJson::PlayerConfigJson.size()))) {
    WarnStored(kPlayerSkinId,
               "names the skin " + std::to_string(_curPlayerSkinId) + " that the skin table does not have", 0);
    _curPlayerSkinId = 0;
  }
  curHpLv = ReadInt(kPlayerHpLv, 1);
  curAttackLv = ReadInt(kPlayerAttackLv, 1);
  playConfigData.clear();
  MaxLevel = 0;
  for (const PlayerLevelConfigStruct& row : GameJson::PlayerLevelConfigJson) {
    playConfigData.emplace(row.Level, row);
    if (row.Level > MaxLevel) MaxLevel = row.Level;
  }
  _isDeath = false;
  DefaultHp = FullHp();
}

void PlayerData::SaveData() {
  if (!_prefs) return;
  _prefs->SetInt(kPlayerLevel, _curPlayerLevelId);
  _prefs->SetInt(kPlayerSkinId, _curPlayerSkinId);
  _prefs->SetInt(kPlayerHpLv, curHpLv);
  _prefs->SetInt(kPlayerAttackLv, curAttackLv);
  _prefs->SetInt(kMainGunId, _curMainGunId);
  _prefs->SetInt(kSecondGunId, _curSecondGunId);
}

const PlayerLevelConfigStruct& PlayerData::GetLvData(int lv) const {
  static const PlayerLevelConfigStruct kNoRow;
  auto found = playConfigData.find(lv);
  if (found == playConfigData.end()) found = playConfigData.find(MaxLevel);
  return found == playConfigData.end() ? kNoRow : found->second;
}

const GunConfigStruct* PlayerData::GetGunDataById(int gunId) const {
  auto found = gunConfig.find(gunId);
  if (found != gunConfig.end()) return &found->second;
  engine::Debug::LogError("GetGunDataById Error " + std::to_string(gunId));
  return nullptr;
}

const GunConfigStruct* PlayerData::GetCurGunData() const { return GetGunDataById(_curWeaponId); }

const PlayerConfigStruct* PlayerData::SkinRow() const {
  const auto& skins = GameJson::PlayerConfigJson;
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

bool PlayerData::GetIsEquipped(int weaponid) const { return weaponid == _curMainGunId || weaponid == _curSecondGunId; }

void PlayerData::SetSelectWeapon(int id, int type) {
  if (type == kRifle) {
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
  return static_cast<int>(GetLvData(curHpLv).HealthValue + skinHp);
}

void PlayerData::ResetFullHp() {
  _isDeath = false;
  curHp = DefaultHp = FullHp();
  SendPlayerHp();
}

void PlayerData::SendPlayerHp() const {
  ApplicationFacade::Instance().SendNotification("BATTLE_VIEW_PLAYERHP",
                                                 std::vector<engine::Value>{curHp, DefaultHp, engine::Value()});
}

void PlayerData::ResetFullBullect() {
  curBullet = Magazine(_curWeaponId);
  int other = _curWeaponId == GetMainId() ? GetSecondId() : GetMainId();
  secondBullet = Magazine(other);
  SendBulletCount();
}

void PlayerData::ReloadBullect() { curBullet = Magazine(_curWeaponId); }

void PlayerData::RecudeBullet() {
  --curBullet;
  SendBulletCount();
}

void PlayerData::ChangeGunBullect() {
  std::swap(curBullet, secondBullet);
  SendBulletCount();
  isChangeGun = isSecondTryUse ? false : _curWeaponId == _curSecondGunId;
}

void PlayerData::SendBulletCount() const {
  ApplicationFacade::Instance().SendNotification(
      "BATTLE_VIEW_BULLETCOUNT", std::vector<engine::Value>{curBullet, true, 0.0f, secondBullet, false});
}
