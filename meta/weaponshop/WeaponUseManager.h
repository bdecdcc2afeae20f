#pragma once
// Which gun is offered for a one-battle trial, before a level (path 1) or on
// the result screen after a lost battle (path 2), and how often offers come
// before levels; counts the offers shown and the trials taken. A gun the gun
// table lacks is never offered: trial rows of such guns are dropped and such
// favourites skipped, both logged when the tables are read.

#include <array>
#include <vector>

#include "core/framework/Singleton.h"

class WeaponUseManager : public Singleton<WeaponUseManager> {
 public:
  static constexpr int kBeforeLevel = 1;
  static constexpr int kOnResult = 2;
  static constexpr int kLastIndex = 20;  // the favourite position wraps past this

  // Reads the six stored values and splits the trial table into rifles and snipers; checks the favourites.
  void Init();
  // Writes the six values; nothing before Init has run.
  void SaveDB();
  bool IsWeaponUse() const;
  // The gun to offer, 0 for none; advances the favourite position when it offers.
  int GetWeaponUseId();
  // The remote pacing of offers before a level.
  bool CheckAndShowUseWeaponUI();
  void AddRoundShowTimes() { ++roundShowTimes; }
  bool IsFreeUse() const { return totalMainWeaponUseTimes + totalBattleWeaponUseTimes == 0; }
  bool IsFirstTry() const { return IsFreeUse(); }
  void AddShowTimes(int path);
  int GetShowWeaponUseTimes(int path) const;
  void SetUseWeaponId(int id, int path);
  // A trial taken without naming its gun.
  void AddUseTimes(int path);
  int GetTotalWeaponUseTimes(int path) const;
  void AddTimes(bool won);
  void ResetTimes() { times = 0; }
  // Weighted draw over guns neither owned nor of the last trial; -1 when none is left.
  int GetGunIndex(const std::vector<int>& weights, const std::vector<int>& ids) const;

  int showMainWeaponUseTimes = 0;
  int showBattleWeaponUseTimes = 0;
  int totalMainWeaponUseTimes = 0;
  int totalBattleWeaponUseTimes = 0;
  int rate = 20;  // kept with the wins since the last trial; no rule reads either
  int times = 0;  // won battles since the last trial
  std::array<int, 2> weaponTypeRate{60, 40};
  std::array<int, 10> favoriteWeaponList{14, 14, 9, 9, 6, 6, 13, 13, 8, 8};
  int curUseWeaponId = 0;
  int useWeaponIndex = 0;
  std::vector<int> Submachine;
  std::vector<int> SubmachineGunId;
  std::vector<int> Sniper;
  std::vector<int> SniperId;
  int roundShowTimes = 0;

 private:
  friend class Singleton<WeaponUseManager>;
  WeaponUseManager() = default;

  int& ShowTimesOf(int path);
  int& TotalTimesOf(int path);

  bool _loaded = false;
};
