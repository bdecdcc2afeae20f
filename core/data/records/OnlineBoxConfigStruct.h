#pragma once
// One supply box; rows are grouped by `OnlineBoxType`.

#include <string>

#include "engine/core/Fields.h"

struct OnlineBoxConfigStruct {
  int OnlineBoxID = 0;
  int OnlineBoxType = 0;   // 1 common, 2 rare
  int CostTime = 0;        // seconds a shelved box waits
  std::string RewardTime;  // "type|n" or "type|min~max", paid when opened
  std::string RewardAds;   // the same form, paid when opened at once with a video
  int Rate = 0;            // weight within its type

  void Reflect(engine::Fields& f) {
    f("OnlineBoxID", OnlineBoxID);
    f("OnlineBoxType", OnlineBoxType);
    f("CostTime", CostTime);
    f("RewardTime", RewardTime);
    f("RewardAds", RewardAds);
    f("Rate", Rate);
  }
};
