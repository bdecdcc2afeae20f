#include "core/app/TimeRefreshTask.h"

#include "core/data/PrefsText.h"
#include "core/data/StoredState.h"
#include "core/framework/DateTime.h"
#include "meta/diamondshop/ShopDiamondManager.h"
#include "meta/freediamonds/GetDiamondsManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/wallet/StrengthManager.h"

void TimeRefreshTask::Init() {
  // A broken text reads as never recorded: the next launch records the boundary again.
  refreshTime = PrefsText::GetInt64(KEY, 0);
  loaded_ = true;
}

void TimeRefreshTask::SaveDB() {
  if (!StoredState::CanSave(loaded_, "TimeRefreshTask")) return;
  PrefsText::SetInt64(KEY, refreshTime);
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
