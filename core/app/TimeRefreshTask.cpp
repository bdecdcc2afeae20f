#include "core/app/TimeRefreshTask.h"

#include <charconv>
#include <string>

#include "core/data/GamePrefs.h"
#include "core/framework/DateTime.h"
#include "engine/core/Debug.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/freediamonds/GetDiamondsManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/wallet/StrengthManager.h"

void TimeRefreshTask::Init() {
  const std::string text = GamePrefs().GetString(KEY, "0");
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) {
    engine::Debug::LogWarning(std::string("Stored \"") + KEY + "\" is not a whole number (\"" + text +
                              "\"); the refresh day starts over");
    value = 0;
  }
  refreshTime = value;
  loaded_ = true;
}

void TimeRefreshTask::SaveDB() {
  if (!loaded_) return;
  GamePrefs().SetString(KEY, std::to_string(refreshTime));
}

bool TimeRefreshTask::DoRefresh() {
  if (!CheckAndRefresh()) return false;
  DailyMissionManager::Instance().ResetMissions();
  StrengthManager::Instance().DayToReset();
  GetDiamondsManager::Instance().DayReset();
  ShopDiamondManager::Instance().ResetValue();
  return true;
}

bool TimeRefreshTask::CheckAndRefresh() {
  const DateTime now = DateTime::Now();
  if (refreshTime != 0) {
    const std::int64_t next = refreshTime + DAY_MILLISECONDS;
    if (now.ToUnixMilliseconds() < next) return false;
    refreshTime = next;
    return true;
  }
  // First launch: only the boundary that began today's refresh day is recorded.
  DateTime day = now.Date();
  if (now.Hour() < hour) day = day.AddSeconds(-86'400.0);
  refreshTime = day.AddSeconds(hour * 3'600.0).ToUnixMilliseconds();
  return false;
}
