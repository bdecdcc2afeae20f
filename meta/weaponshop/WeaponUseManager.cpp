/*
 * Chooses trial guns and paces their offers. Init loads the stored counters and splits the trial
 * table into paired weight and id lists, so it has to run before an offer or a save.
 * GetWeaponUseId tries the favourites first and falls back to a weighted draw from those lists.
 * The totals of trials taken feed back into the choice: while both are zero, a favourite is
 * offered even if the player owns it.
 */
#include "meta/weaponshop/WeaponUseManager.h"

#include <cassert>
#include <optional>
#include <string>

#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LevelConfigManager.h"
#include "core/data/StoredState.h"
#include "core/data/TableLookups.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteText.h"

void WeaponUseManager::Init() {
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  showMainWeaponUseTimes = prefs.GetShowMainWeaponUseTimes();
  showBattleWeaponUseTimes = prefs.GetShowBattleWeaponUseTimes();
  totalMainWeaponUseTimes = prefs.GetTotalMainWeaponUseTimes();
  totalBattleWeaponUseTimes = prefs.GetTotalBattleWeaponUseTimes();
  curUseWeaponId = prefs.GetCurUseWeaponId();
  useWeaponIndex = prefs.GetUseWeaponIndex();
  // Cleared first so that a second Init doesn't append the rows again.
  Submachine.clear();
  SubmachineGunId.clear();
  Sniper.clear();
  SniperId.clear();
  for (const GunUseConfigStruct& row : GameJson::GunUseConfigJson) {
    if (!TableLookups::GunById(row.GunID)) {
      engine::Debug::LogError("GameJson: GunUseConfig offers gun " + std::to_string(row.GunID) +
                              ", which GunConfig lacks; it is never offered");
      continue;
    }
    // A weight and its gun id land at the same index of their two lists, which GetGunIndex relies
    // on. Any type other than 1 counts as a sniper.
    bool rifle = row.ShootType == 1;
    (rifle ? Submachine : Sniper).push_back(row.UseRate);
    (rifle ? SubmachineGunId : SniperId).push_back(row.GunID);
  }
  // This loop only logs: the array keeps the id, and GetWeaponUseId checks the table again when it
  // reaches that position.
  for (int id : favoriteWeaponList) {
    if (!TableLookups::GunById(id))
      engine::Debug::LogError("Trial favourite gun " + std::to_string(id) + " is not in GunConfig; it is skipped");
  }
  // Set last, since SaveDB would otherwise be free to overwrite the stored values with defaults.
  _loaded = true;
}

void WeaponUseManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "WeaponUseManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetShowMainWeaponUseTimes(showMainWeaponUseTimes);
  prefs.SetShowBattleWeaponUseTimes(showBattleWeaponUseTimes);
  prefs.SetTotalMainWeaponUseTimes(totalMainWeaponUseTimes);
  prefs.SetTotalBattleWeaponUseTimes(totalBattleWeaponUseTimes);
  prefs.SetCurUseWeaponId(curUseWeaponId);
  prefs.SetUseWeaponIndex(useWeaponIndex);
}

bool WeaponUseManager::IsWeaponUse() const {
  return LevelManager::Instance().curSelectLv >= 3 && LevelOpenFuncManager::Instance().IsOpenWeaponUse();
}

int WeaponUseManager::GetWeaponUseId() {
  if (!IsWeaponUse()) return 0;
  // A stored position outside the list starts it again too.
  if (useWeaponIndex > kLastIndex || useWeaponIndex < 0) useWeaponIndex = 0;
  // A boss level gets no offer while `failTimes` is 0.
  if (LevelManager::Instance().failTimes == 0 && LevelConfigManager::Instance().IsBossLevel()) return 0;
  const int favourites = static_cast<int>(favoriteWeaponList.size());
  if (IsFreeUse()) {
    // Past the end of the list the first favourite stands in: position 12 gives gun 14.
    int id = useWeaponIndex < favourites ? favoriteWeaponList[useWeaponIndex] : favoriteWeaponList[0];
    ++useWeaponIndex;
    return TableLookups::GunById(id) ? id : 0;
  }
  // An owned or unknown favourite falls through to the weighted draw without moving the position
  // here.
  if (useWeaponIndex < favourites) {
    int id = favoriteWeaponList[useWeaponIndex];
    if (TableLookups::GunById(id) && !WeaponShopManager::Instance().IsUnlock(id)) {
      ++useWeaponIndex;
      return id;
    }
  }
  // With the upper bound excluded, as GetGunIndex also counts on, this draws 1 to 100: up to 60 is
  // a rifle, above that a sniper.
  bool rifle = engine::Random::Range(1, 101) <= weaponTypeRate[0];
  const std::vector<int>& ids = rifle ? SubmachineGunId : SniperId;
  int index = GetGunIndex(rifle ? Submachine : Sniper, ids);
  if (index < 0) return 0;
  ++useWeaponIndex;
  return ids[index];
}

bool WeaponUseManager::CheckAndShowUseWeaponUI() {
  // The remote settings hand out only a rule of this form, with a window of at least 1.
  std::optional<RemoteText::Pair> rule =
      RemoteText::ParsePair(RemoteConfigManager::Instance().GetUseWeaponIntervalNew());
  assert(rule && rule->first >= 1);
  const auto [window, most] = *rule;
  int position = AnalyzeBaseData::Instance().battleTimes % window;
  int left = most - roundShowTimes;
  // A new window starts the count again, and `left` with it, because it was worked out from the
  // old count.
  if (position == 0) {
    roundShowTimes = 0;
    left = most;
  }
  if (left < 1) return false;
  // With a window of 5 and at most 2 offers, 13 battles give position 3, so 2 battles remain. If
  // one offer was shown, one is left and the chance is 1 in 2; at position 4 it is 1 in 1, so the
  // quota can still be met.
  int remaining = window - position;
  if (remaining < left) return true;
  // left entries true among `remaining`, one drawn.
  return engine::Random::Range(0, remaining) < left;
}

void WeaponUseManager::AddShowTimes(int path) { ++ShowTimesOf(path); }

void WeaponUseManager::AddUseTimes(int path) {
  ++TotalTimesOf(path);
  times = 0;
}

int WeaponUseManager::GetShowWeaponUseTimes(int path) const {
  return path == kBeforeLevel ? showMainWeaponUseTimes : showBattleWeaponUseTimes;
}

void WeaponUseManager::SetUseWeaponId(int id, int path) {
  // The stored id also bars this gun from the next weighted draw.
  curUseWeaponId = id;
  AddUseTimes(path);
}

int WeaponUseManager::GetTotalWeaponUseTimes(int path) const {
  return path == kBeforeLevel ? totalMainWeaponUseTimes : totalBattleWeaponUseTimes;
}

void WeaponUseManager::AddTimes(bool won) {
  if (won) ++times;
}

int WeaponUseManager::GetGunIndex(const std::vector<int>& weights, const std::vector<int>& ids) const {
  std::vector<int> live(ids.size(), 0);
  int sum = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    bool excluded = ids[i] == curUseWeaponId || WeaponShopManager::Instance().IsUnlock(ids[i]);
    // Excluded guns get weight 0 instead of being removed, so that indices still match `ids`.
    live[i] = excluded || i >= weights.size() ? 0 : weights[i];
    sum += live[i];
  }
  int r = engine::Random::Range(1, (sum > 0 ? sum : 1) + 1);
  // Walks the weights until one covers `r`. For 30, 0, 50 and r = 45, the first leaves 15, the
  // zero is skipped and 50 covers it: index 2. If all are zero, nothing matches and -1 follows.
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (live[i] == 0) continue;
    if (live[i] >= r) return static_cast<int>(i);
    r -= live[i];
  }
  return -1;
}

int& WeaponUseManager::ShowTimesOf(int path) {
  return path == kBeforeLevel ? showMainWeaponUseTimes : showBattleWeaponUseTimes;
}

int& WeaponUseManager::TotalTimesOf(int path) {
  return path == kBeforeLevel ? totalMainWeaponUseTimes : totalBattleWeaponUseTimes;
}
