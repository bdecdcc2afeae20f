#include "meta/piggybank/StorageDiamondManager.h"

#include <algorithm>
#include <vector>

#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Random.h"

void StorageDiamondManager::InitToTalDiamond() {
  TotalDiamond =
      StoredState::AtMost("TotalStorageDiamond", StoredInt::Read("TotalStorageDiamond", 0, StoredInt::IsCount), MaxBuy);
  isFirstTips = StoredInt::ReadFlag("IsFirstTips", false);
  vedioCount = StoredState::AtMost("StorageVideoCount", StoredInt::Read("StorageVideoCount", 0, StoredInt::IsCount),
                                   vedioCountMax);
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
  curRandom = engine::Random::Range(kMinRandom, kMaxRandom + 1);
  return curRandom;
}

void StorageDiamondManager::AddTotalDiamond(int value) { TotalDiamond = std::min(TotalDiamond + value, MaxBuy); }

bool StorageDiamondManager::AddStorageDiamond() {
  AddTotalDiamond(curRandom);
  return IsCanBuy();
}

float StorageDiamondManager::GetProcess() const {
  return TotalDiamond < MaxBuy ? static_cast<float>(TotalDiamond) / MaxBuy : 1.0f;
}

void StorageDiamondManager::BuyAndClean(engine::Vector3 pos) {
  if (!IsCanBuy()) return;
  ApplicationFacade::Instance().SendNotification(
      "DIAMOND_UPDATE_ANIM",
      std::vector<engine::Value>{TotalDiamond, engine::Value(static_cast<glm::vec3>(pos)), "BuyDiamond"});
  TotalDiamond = 0;
  vedioCount = 0;
}
