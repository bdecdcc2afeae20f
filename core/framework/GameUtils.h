#pragma once
// Short number texts with letter suffixes (1.2K, 15M), count-down texts, a
// wrap-around index, and the device's Unix time. Texts use one fixed number
// format whatever the device's locale.

#include <map>
#include <string>

#include "core/framework/DateTime.h"

class GameUtils {
 public:
  // 999.9 "999", 1234.5 "1.2K", 1050 "1.0K", 1.5e7 "15M"; below 1 (and for a
  // negative exponent) no suffix; from 1E+30 on the last suffix, "S".
  static std::string FloatToUnit(float value);
  // The same in double precision with two decimals from 100 up and three below: 1234567 "1.234M".
  static std::string DoubleToUnit3(double value);
  // "2.5K" 2500, "2.5" 2.5. A text that is not a number (optionally with one
  // suffix letter) is logged and reads 0.
  static float UnitToFloat(const std::string& valueStr);

  // "62:05" for 3725: two-digit minutes (not capped) and seconds; a negative part prints "00".
  static std::string ParseSecondToMMSS(int seconds);
  // "01:01:01" for 3661: two-digit hours (not capped), minutes and seconds; a negative part prints "00".
  static std::string ParseSecondToHHMMSS(int seconds);
  // `val` wrapped into 0 .. max - 1, also for a negative val; 0 when max is not above 0.
  static int RepeatIndex(int val, int max);

  // The device's current Unix time in whole seconds, from its UTC clock.
  static double GetCurrentTimeStamp();
  static double GetCurrentTime() { return GetCurrentTimeStamp(); }
  // 1970-01-01 00:00 plus `second`, with no time-zone conversion: the UTC date of a Unix time.
  static DateTime SecondToDateTime(double second);

  static const std::map<int, std::string> _numberDic;  // power of ten to suffix
  static const std::map<std::string, int> _unitDic;    // suffix to power of ten
};
