/*
 * Converts between tick counts, calendar fields, Unix milliseconds and the device's zone. A value
 * is a tick count plus a kind, and the getters derive their field from the ticks on each call.
 * Zone conversions pass through UTC Unix milliseconds. A Local value holds the ticks of the local
 * wall clock, so it has to go through ToUniversalTime before its ticks are measured against the
 * Unix epoch.
 */
#include "core/framework/DateTime.h"

#include <time.h>

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// The division is exact: 719162 days.
constexpr std::int64_t kDaysFromYearOneToUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Rounds down where / rounds toward zero: FloorDiv(-1, 1000) is -1, not 0. Moments before an epoch
// thus fall into the preceding day or second. b must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day CalendarDate(std::int64_t ticks) {
  std::int64_t dayNumber = FloorDiv(ticks, DateTime::TicksPerDay) - kDaysFromYearOneToUnixEpoch;
  return year_month_day{sys_days{days{dayNumber}}};
}

// The month must be 1 to 12. A day past the month's end runs on into the next month: 30 February
// 2023 becomes 2 March.
std::int64_t TicksOf(int year, int month, int day) {
  sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                std::chrono::day{static_cast<unsigned>(day)}};
  return (date.time_since_epoch().count() + kDaysFromYearOneToUnixEpoch) * DateTime::TicksPerDay;
}

}  // namespace

// The time parts are summed without range checks, so hour 24 gives midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(TicksOf(year, month, day) + ((hour * 60LL + minute) * 60 + second) * TicksPerSecond +
             millisecond * TicksPerMillisecond),
      kind_(kind) {}

// Falls back to the system clock while no engine exists, so the time can be read without one.
std::int64_t DateTime::UnixNowMilliseconds() {
  if (engine::Engine::Exists()) return engine::Engine::Current().clock().UnixTimeMilliseconds();
  return engine::SystemClock().UnixTimeMilliseconds();
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(UnixNowMilliseconds()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return FromUnixMilliseconds(milliseconds, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
  return DateTime(UnixEpochTicks + milliseconds * TicksPerMillisecond, kind);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDayTicks() / TicksPerMillisecond % 1000); }

// Flooring keeps the result within 0 to TicksPerDay - 1, even for ticks below zero.
std::int64_t DateTime::TimeOfDayTicks() const { return ticks_ - FloorDiv(ticks_, TicksPerDay) * TicksPerDay; }

DateTime DateTime::Date() const { return DateTime(ticks_ - TimeOfDayTicks(), kind_); }

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(ticks_ + std::llround(seconds * 1000.0) * TicksPerMillisecond, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  tm local{};
  local.tm_year = Year() - 1900;
  local.tm_mon = Month() - 1;
  local.tm_mday = Day();
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  local.tm_isdst = -1;  // let the zone rules decide
  // mktime reads the fields as local time and returns UTC seconds. The tm has no milliseconds, so
  // they are added back below.
  time_t unixSeconds = mktime(&local);
  return FromUnixMilliseconds(static_cast<std::int64_t>(unixSeconds) * 1000 + Millisecond(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  std::int64_t milliseconds = (ticks_ - UnixEpochTicks) / TicksPerMillisecond;
  time_t unixSeconds = static_cast<time_t>(FloorDiv(milliseconds, 1000));
  tm local{};
  tzset();  // localtime_r alone does not pick up a changed zone
  localtime_r(&unixSeconds, &local);
  // tm_gmtoff is the offset in force at that very moment, daylight saving included; two hours east
  // adds 7,200,000 ms.
  std::int64_t localMilliseconds = milliseconds + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
  return FromUnixMilliseconds(localMilliseconds, DateTimeKind::Local);
}
