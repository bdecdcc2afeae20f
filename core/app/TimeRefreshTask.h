#pragma once
// The daily refresh: once a day, with the day starting at 05:00 device-local
// time, the daily missions, the energy, the free diamonds and the daily
// diamond shop start over. The boundary is recorded at the first launch and
// then moves in steps of exactly 24 hours, at most one step per launch.

#include <cstdint>

#include "core/framework/Singleton.h"

class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  static constexpr const char* KEY = "RefreshTime";
  static constexpr std::int64_t DAY_MILLISECONDS = 86'400'000;

  // Unix milliseconds of the boundary that began the current refresh day; 0 = never recorded.
  std::int64_t refreshTime = 0;
  const int hour = 5;  // the boundary's local hour

  // Reads the stored boundary; a stored text that is not a whole number counts as never recorded.
  void Init();
  // Stores the boundary, once Init has read it (never over a stored value it did not read).
  void SaveDB();
  // When a new day has begun: resets missions, energy, free diamonds and the diamond shop, and answers true.
  bool DoRefresh();

 private:
  friend class Singleton<TimeRefreshTask>;
  TimeRefreshTask() = default;

  bool CheckAndRefresh();

  bool loaded_ = false;
};
