#pragma once
// A calendar date and time of day, to the millisecond, with the zone it is in:
// UTC, the device's local zone, or unspecified (a plain calendar value such as
// 1970-01-01 plus some seconds). Local conversions go through the C library's
// zone rules (TZ), so they follow daylight-saving changes.

#include <compare>
#include <cstdint>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;  // a tick is 100 ns
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The device's Unix time in milliseconds, from the engine's clock source.
  static std::int64_t UnixNowMilliseconds();
  static DateTime UtcNow();
  static DateTime Now();                                            // local
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);  // UTC

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 100-nanosecond units since 0001-01-01 00:00 of this value's own calendar.
  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Midnight of the same date, same kind.
  DateTime Date() const;

  // Rounded to the millisecond.
  DateTime AddSeconds(double seconds) const;

  // A Local value converted to UTC; Unspecified counts as local, Utc stays.
  DateTime ToUniversalTime() const;
  // A UTC value converted to local; Unspecified counts as UTC, Local stays.
  DateTime ToLocalTime() const;
  std::int64_t ToUnixMilliseconds() const { return (ToUniversalTime().ticks_ - UnixEpochTicks) / TicksPerMillisecond; }

  // Compares the calendar values only, as the kinds are not converted.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds, DateTimeKind kind);
  std::int64_t TimeOfDayTicks() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
