#pragma once
// The shared persistent keys with their defaults: wallet, settings, counters,
// weapon locks, sensitivities, tutorial and shop states, first launch and login
// time. Every getter reads with its key's default; every setter writes its
// argument (bools as 1 or 0). The piggy bank's, the air drop's and the
// purchases' counters and flags read damage (another type, a negative count, a
// flag other than 1 or 0) as their default, with a warning naming the key.
// Managers with keys of their own keep those.

#include <string>

#include "core/data/GamePrefs.h"
#include "core/framework/Singleton.h"

class GamePrefsHelper : public Singleton<GamePrefsHelper> {
 public:
  // Names the piggy bank gives in its own log lines.
  static constexpr const char* kTotalStorageDiamondKey = "TotalStorageDiamond";
  static constexpr const char* kStorageVideoCountKey = "StorageVideoCount";
  static constexpr const char* kUAVAdsCountIdKey = "UAVAdsCountId";

  // ---- wallet and settings
  double GetGold() const;  // "GameGold", double as text, default 100
  void SetGold(double gold);
  int GetDiamond() const;
  void SetDiamond(int diamond);
  bool GetSound() const;
  void SetSound(bool on);
  bool GetShake() const;
  void SetShake(bool on);
  bool GetMusic() const;
  void SetMusic(bool on);

  // ---- launches
  bool GetFirstLogin() const;  // "FristLogin"
  void SetFirstLogin(bool first);
  // Game-clock seconds of the last recorded login ("loginTime", double as text, default 0).
  double GetLoginTime() const;
  // Stores the game clock's now.
  void SetLoginTime();
  // "CreateTime": nothing writes it, so this is the current local date-time in ticks, as decimal text.
  std::string GetCreateTime() const;

  // ---- levels and battle counters
  int GetLevelID() const;
  void SetLevelID(int levelId);
  int GetFailedTimes() const;
  void SetFailedTimes(int times);
  int GetWinTimes() const;
  void SetWinTimes(int times);
  int GetFailTimesToCare() const;
  void SetFailTimesToCare(int times);
  int GetWinTimesToCare() const;
  void SetWinTimesToCare(int times);
  int GetTotalAds() const;
  void SetTotalAds(int count);
  int GetTotalIntAds() const;
  void SetTotalIntAds(int count);
  int GetFailedRateTimes() const;  // "AttributeRateTimes"
  void SetFailedRateTimes(int times);

  // ---- piggy bank
  int GetStorageDiamond() const;
  void SetStorageDiamond(int diamond);
  int GetStorageVideoCount() const;
  void SetStorageVideoCount(int count);
  bool GetIsFirstTips() const;
  void SetIsFirstTips(bool shown);

  // ---- weapons
  int GetShowMainWeaponUseTimes() const;
  void SetShowMainWeaponUseTimes(int times);
  int GetShowBattleWeaponUseTimes() const;
  void SetShowBattleWeaponUseTimes(int times);
  int GetTotalMainWeaponUseTimes() const;
  void SetTotalMainWeaponUseTimes(int times);
  int GetTotalBattleWeaponUseTimes() const;
  void SetTotalBattleWeaponUseTimes(int times);
  int GetCurUseWeaponId() const;
  void SetCurUseWeaponId(int weaponId);
  int GetUseWeaponIndex() const;
  void SetUseWeaponIndex(int index);
  int GetWeaponLock(int weaponId) const;  // "weaponLock" + id, default -1
  void SetWeaponLock(int weaponId, int lockId);
  float GetSensitivity() const;
  void SetSensitivity(float value);
  float GetSniperSensitivity(int gunId) const;  // "sniperSensitivity_" + id
  void SetSniperSensitivity(int gunId, float value);

  // ---- air drop, tutorial, skills, sign-in
  int GetUAVAdsCountId() const;
  void SetUAVAdsCountId(int adsId);
  float GetGuidance() const;  // the stored int
  void SetGuidance(int step);
  bool GetIsFinishGuidance() const;
  void SetIsFinishGuidance(bool finished);
  bool GetFirstContinue() const;
  void SetFirstContinue(bool first);
  int GetSkillIsFree() const;
  void SetSkillIsFree(int isFree);
  bool GetSignInClaimGun() const;  // "IsClaimGun"
  void SetSignInClaimGun(bool claimed);
  bool GetSignInIsDiamondReward() const;  // "IsDiamondReward"
  void SetSignInIsDiamondReward(bool diamonds);

  // ---- shop videos and purchases
  int GetEnergyCount() const;  // "EnergyAdCount"
  void SetEnergyCount(int count);
  int GetDiamond1Count() const;
  void SetDiamond1Count(int count);
  int GetDiamond2Count() const;
  void SetDiamond2Count(int count);
  int GetDiamond3Count() const;
  void SetDiamond3Count(int count);
  int GetNoAdsCount() const;
  void SetNoAdsCount(int count);
  int GetGunAdCount() const;
  void SetGunAdCount(int count);
  bool GetNoAds() const;
  void SetNoAds(bool owned);
  bool GetShopGun() const;
  void SetShopGun(bool owned);

 private:
  friend class Singleton<GamePrefsHelper>;
  GamePrefsHelper() = default;

  GamePrefs _prefs;
};
