#pragma once
// Parameter formats of the Umeng-style analytics service.

#include <string>
#include <vector>

class UmConfig {
 public:
  static constexpr const char* LV_ID = "lvId@{0}";
  static constexpr const char* FAILED_TIMES = "failedTimes@{0}";
  static constexpr const char* CUR_GOLD = "curGold@{0}";
  static constexpr const char* LIFE = "life@{0}";

  // The four formats filled with the four values, in that order.
  static std::vector<std::string> SetCommonParam1(int lvId, int failedTimes, int curGold, int life);
};
