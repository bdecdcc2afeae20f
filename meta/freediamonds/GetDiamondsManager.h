#pragma once
// Free diamonds for videos: up to six a day, each paying more than the one
// before and the sixth double. Counts the day's videos ("showAdsCount") and
// computes what the next one pays.

#include <array>

#include "core/data/GamePrefs.h"
#include "core/framework/Singleton.h"

class GetDiamondsManager : public Singleton<GetDiamondsManager> {
 public:
  static constexpr const char* kKey = "showAdsCount";

  int defultDiamondCount = 5;  // base amount
  int adsMaxCount = 5;         // videos before the doubled last one
  int curAdsCount = 0;         // videos watched today
  // Multiplier of the base by the day's count.
  std::array<float, 6> percents = {1.0f, 1.2f, 1.6f, 2.0f, 2.5f, 2.5f};

  // Reads the day's count (default 0; damage is logged and reads 0).
  void Init();
  // Writes it; before Init it keeps what is stored.
  void Save();
  // A new day: the count is 0, written at once.
  void DayReset();

  // What the next video pays: 5, 6, 8, 10, 13, then 26.
  int GetCurDiamond() const;
  void SetCurAdsCount();
  int GetCurAdsCount() const;
  float GetProgress() const;  // count / 5
  bool IsMax() const;         // the doubled stage is reached
  bool IsClaimMax() const;    // a video may still be watched today
  const std::array<float, 6>& GetDiamondPercents() const;

 private:
  friend class Singleton<GetDiamondsManager>;
  GetDiamondsManager() = default;

  GamePrefs _prefs;
  bool _loaded = false;
};
