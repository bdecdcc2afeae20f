/*
 * Keeps the piggy bank's total, the current roll and the video count in memory, between a load at
 * start and a write when the game saves. A win sets the roll, AddStorageDiamond moves it into the
 * total, and BuyAndClean sends the total out as a diamond notification.
 */
#include "meta/piggybank/StorageDiamondManager.h"

#include <algorithm>
#include <vector>

#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Random.h"

void StorageDiamondManager::InitToTalDiamond() {
  const GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  TotalDiamond = StoredState::AtMost(GamePrefsHelper::kTotalStorageDiamondKey, prefs.GetStorageDiamond(), MaxBuy);
  isFirstTips = prefs.GetIsFirstTips();
  vedioCount = StoredState::AtMost(GamePrefsHelper::kStorageVideoCountKey, prefs.GetStorageVideoCount(), vedioCountMax);
  // Set after all the reads, as this flag is what SetTotalDiamond checks before it overwrites the
  // stored values.
  _loaded = true;
}

void StorageDiamondManager::SetTotalDiamond() {
  if (!StoredState::CanSave(_loaded, "StorageDiamondManager")) return;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetStorageDiamond(TotalDiamond);
  prefs.SetIsFirstTips(isFirstTips);
  prefs.SetStorageVideoCount(vedioCount);
}

int StorageDiamondManager::RandomDiamond() {
  // The upper bound of Range is exclusive for integers, hence the + 1 that lets a 9 be rolled.
  curRandom = engine::Random::Range(kMinRandom, kMaxRandom + 1);
  return curRandom;
}

// A total of 247 plus a roll of 9 gives 250, and the other 6 are lost.
void StorageDiamondManager::AddTotalDiamond(int value) { TotalDiamond = std::min(TotalDiamond + value, MaxBuy); }

bool StorageDiamondManager::AddStorageDiamond() {
  // The roll is not cleared here; after ResetRandomDiamond it is 0 and this adds nothing.
  AddTotalDiamond(curRandom);
  return IsCanBuy();
}

float StorageDiamondManager::GetProcess() const {
  // The cast forces a float division; in integers every total below MaxBuy would give 0.
  return TotalDiamond < MaxBuy ? static_cast<float>(TotalDiamond) / MaxBuy : 1.0f;
}

void StorageDiamondManager::BuyAndClean(engine::Vector3 pos) {
  if (!IsCanBuy()) return;
  // Emptied before the payout is sent, so the save that credits it already holds the empty bank.
  const int payout = TotalDiamond;
  TotalDiamond = 0;
  // isFirstTips is left alone, so a bank that fills up again does not pop up a second time.
  vedioCount = 0;
  ApplicationFacade::Instance().SendNotification(
      "DIAMOND_UPDATE_ANIM", std::vector<engine::Value>{payout, engine::Value(static_cast<glm::vec3>(pos)), "BuyDiamond"});
}
