/*
 * Counts two kinds of player action, runs and weapon switches, and keeps the totals in the
 * key-value store. Init must come before SaveDB, which otherwise writes nothing.
 */
#include "combat/battle/PlayerBattleOptManager.h"

#include "combat/player/PlayerManager.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "engine/io/KeyValueStore.h"

void PlayerBattleOptManager::Init() {
  totalRunTimes = StoredInt::Read(kRunTimesKey, 0, StoredInt::IsCount);
  totalSwitchTimes = StoredInt::Read(kSwitchTimesKey, 0, StoredInt::IsCount);
  _loaded = true;
}

void PlayerBattleOptManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "PlayerBattleOptManager")) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetInt(kRunTimesKey, totalRunTimes);
  store.SetInt(kSwitchTimesKey, totalSwitchTimes);
}

void PlayerBattleOptManager::AddTotalRunTimes() {
  // IsRun tests the total before it grows, so counting stops at kMaxCountedRunTimes + 1, where
  // IsRun turns false for good.
  if (IsRun()) ++totalRunTimes;
}

bool PlayerBattleOptManager::IsRun() const {
  return totalRunTimes <= kMaxCountedRunTimes && PlayerManager::Instance().IsShowOptTipsByHp();
}

void PlayerBattleOptManager::AddTotalSwitchTimes() {
  const GunConfigStruct* inHand = PlayerManager::Instance().playerData.GetCurGunData();
  // Having no gun data counts as a switch; only a sniper in hand doesn't.
  if (!inHand || !inHand->IsSniper()) ++totalSwitchTimes;
}
