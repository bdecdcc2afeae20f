#pragma once

#include "core/framework/DateTime.h"
#include "core/framework/Singleton.h"

class DateUtil : public Singleton<DateUtil> {
 public:
  // Year, month and day equal, as the values stand (no zone conversion).
  bool IsSameDay(const DateTime& a, const DateTime& b) const;

 private:
  friend class Singleton<DateUtil>;
  DateUtil() = default;
};
