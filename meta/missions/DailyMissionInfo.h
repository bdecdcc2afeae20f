#pragma once
// One daily mission as kept and stored: eight ints, stored in this order.

#include <array>

struct DailyMissionInfo {
  static constexpr std::size_t kFieldCount = 8;

  int missionId = 0;
  int status = 0;  // 0 running, 1 finished (reward waiting), 2 claimed
  int gold = 0;    // non-zero: the mission pays gold
  int diamond = 0;
  int lastReward = 0;  // 1 on the mission finished by all the others
  int curCount = 0;
  int defultCount = 0;  // target
  int showTips = 0;     // the finish toast was shown

  std::array<int, kFieldCount> Fields() const {
    return {missionId, status, gold, diamond, lastReward, curCount, defultCount, showTips};
  }
  static DailyMissionInfo FromFields(const std::array<int, kFieldCount>& f) {
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
  }
  bool operator==(const DailyMissionInfo&) const = default;
};
