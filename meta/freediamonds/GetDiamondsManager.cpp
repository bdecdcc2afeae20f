/*
 * Keeps one number, the day's video count, and derives the payout, the progress and both stage
 * checks from it. A watched video changes it in memory only; Save and DayReset write it.
 */
#include "meta/freediamonds/GetDiamondsManager.h"

#include <algorithm>
#include <cmath>

#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "engine/io/KeyValueStore.h"

void GetDiamondsManager::Init() {
  curAdsCount = StoredInt::Read(kKey, 0, StoredInt::IsCount);
  _loaded = true;
}

void GetDiamondsManager::Save() {
  if (!StoredState::CanSave(_loaded, "GetDiamondsManager")) return;
  _prefs.SetInt(kKey, curAdsCount);
}

void GetDiamondsManager::DayReset() {
  _prefs.SetInt(kKey, 0);
  engine::KeyValueStore::Default().Save();  // the reset is written at once, the videos' counts at pause
  curAdsCount = 0;
}

int GetDiamondsManager::GetCurDiamond() const {
  // A count past the table stays on its last entry: 6 reads index 5.
  std::size_t stage = std::min(static_cast<std::size_t>(curAdsCount), percents.size() - 1);
  // Fractions round up: 2.5 times 5 is 12.5 and pays 13, which the last stage doubles to 26.
  int amount = static_cast<int>(std::ceil(percents[stage] * static_cast<float>(defultDiamondCount)));
  return curAdsCount >= adsMaxCount ? amount * 2 : amount;
}

// Takes no value: it adds one video.
void GetDiamondsManager::SetCurAdsCount() { ++curAdsCount; }

int GetDiamondsManager::GetCurAdsCount() const { return curAdsCount; }

float GetDiamondsManager::GetProgress() const {
  return static_cast<float>(curAdsCount) / static_cast<float>(adsMaxCount);
}

bool GetDiamondsManager::IsMax() const { return curAdsCount >= adsMaxCount; }

// True while a video is still allowed: counts 0 to 5 pass, which makes six videos, and 6 fails.
bool GetDiamondsManager::IsClaimMax() const { return curAdsCount <= adsMaxCount; }

const std::array<float, 6>& GetDiamondsManager::GetDiamondPercents() const { return percents; }
