#pragma once
// Pins the C library's time zone (TZ) for one test. POSIX zone strings need no
// zone database.

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace zones {
inline constexpr const char* Utc = "UTC0";
inline constexpr const char* Tokyo = "JST-9";                        // east of UTC, no daylight saving
inline constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";     // west of UTC
inline constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";  // summer time from the last Sunday of March
}  // namespace zones

class ZoneFixture {
 public:
  explicit ZoneFixture(const char* zone) {
    if (const char* old = getenv("TZ")) old_ = old;
    Set(zone);
  }
  ~ZoneFixture() {
    if (old_) {
      Set(old_->c_str());
    } else {
      unsetenv("TZ");
      tzset();
    }
  }
  ZoneFixture(const ZoneFixture&) = delete;
  ZoneFixture& operator=(const ZoneFixture&) = delete;

  static void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};
