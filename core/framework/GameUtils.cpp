/*
 * Formats amounts and durations as short texts, reads suffixed amounts back, and supplies Unix
 * time helpers. Both amount formatters share ToUnit, which takes the whole part, picks a suffix by
 * digit count and leaves only the decimals to a function passed in. Decimals are cut, not rounded.
 */
#include "core/framework/GameUtils.h"

#include <cmath>
#include <cstdlib>

#include "core/framework/NumberText.h"
#include "engine/core/Debug.h"

const std::map<int, std::string> GameUtils::_numberDic = {{0, ""},   {3, "K"},  {6, "M"},  {9, "B"},  {12, "T"},
                                                          {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"}, {27, "S"}};
const std::map<std::string, int> GameUtils::_unitDic = {{"", 0},   {"K", 3},  {"M", 6},  {"B", 9},  {"T", 12},
                                                        {"P", 15}, {"E", 18}, {"Z", 21}, {"Y", 24}, {"S", 27}};

namespace {

// The power of ten of the suffix for a whole number: its digit count minus 1,
// down to a multiple of 3, at most the last suffix's.
int SuffixPower(double whole) {
  // fabs keeps a minus sign out of the digit count. 1234 has 4 digits, so 3 / 3 * 3 gives power 3;
  // 15000000 has 8, so 7 / 3 * 3 gives 6.
  std::string digits = NumberText::Fixed(std::fabs(whole), 0);
  int power = static_cast<int>(digits.size() - 1) / 3 * 3;
  return std::min(power, GameUtils::_numberDic.rbegin()->first);
}

// A value below 1 has no exponent worth a suffix, so every value goes through
// its whole part; for values that need an exponent the two are equal anyway.
template <class Number>
std::string ToUnit(Number value, std::string (*fraction)(Number scaled)) {
  if (!std::isfinite(value)) return NumberText::NonFinite(value);
  Number whole = std::floor(value);
  int power = SuffixPower(whole);
  Number scaled = whole / std::pow(Number(10), Number(power));
  // An exact multiple prints without decimals: 15000000 scales to 15 and gives "15M", while 1050
  // scales to 1.05 and goes to the fraction function.
  std::string text = scaled == std::floor(scaled) ? NumberText::Fixed(scaled, 0) : fraction(scaled);
  return text + GameUtils::_numberDic.at(power);
}

// Flooring first leaves the formatter nothing to round up: 1.999 gives "1.9", not "2.0".
std::string OneDecimal(float scaled) { return NumberText::Fixed(std::floor(scaled * 10.0f) / 10.0f, 1); }

std::string TwoOrThreeDecimals(double scaled) {
  if (scaled >= 100) return NumberText::Fixed(std::floor(scaled * 100) / 100, 2);
  return NumberText::Fixed(std::floor(scaled * 1000) / 1000, 3);
}

std::string TwoDigits(int part) {
  if (part < 0) return "00";
  std::string text = std::to_string(part);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

std::string GameUtils::FloatToUnit(float value) { return ToUnit<float>(value, OneDecimal); }

std::string GameUtils::DoubleToUnit3(double value) { return ToUnit<double>(value, TwoOrThreeDecimals); }

float GameUtils::UnitToFloat(const std::string& valueStr) {
  std::string number = valueStr;
  int power = 0;
  if (!number.empty()) {
    // Digits are not in the table, so a plain number keeps its last character. The lookup is
    // case-sensitive: "2.5k" keeps its "k", fails to parse and reads 0.
    auto unit = _unitDic.find(number.substr(number.size() - 1));
    if (unit != _unitDic.end()) {
      power = unit->second;
      number.pop_back();
    }
  }
  std::optional<double> parsed = NumberText::ParseDouble(number);
  if (!parsed) {
    engine::Debug::LogWarning("UnitToFloat: not a number: \"" + valueStr + "\"");
    return 0;
  }
  return static_cast<float>(*parsed) * std::pow(10.0f, static_cast<float>(power));
}

std::string GameUtils::ParseSecondToMMSS(int seconds) {
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string GameUtils::ParseSecondToHHMMSS(int seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

int GameUtils::RepeatIndex(int val, int max) {
  if (max <= 0) return 0;
  // % keeps the sign of val: -1 % 5 is -1, which becomes 4.
  int wrapped = val % max;
  return wrapped < 0 ? wrapped + max : wrapped;
}

double GameUtils::GetCurrentTimeStamp() {
  std::int64_t milliseconds = DateTime::UnixNowMilliseconds();
  // Division rounds toward zero, so a time before 1970 needs one second less: -1500 ms gives -2.
  std::int64_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
  return static_cast<double>(seconds);
}

// The result is Unspecified: ToLocalTime takes it as UTC, but ToUniversalTime and
// ToUnixMilliseconds take it as local time.
DateTime GameUtils::SecondToDateTime(double second) { return DateTime(1970, 1, 1).AddSeconds(second); }
