#pragma once
// Numbers as text in one fixed format, whatever the machine's locale: "." for
// decimals, "," between groups of thousands, no exponent unless noted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberText {
 public:
  // With exactly `decimals` decimals, rounded to nearest ("F2").
  static std::string Fixed(double value, int decimals);
  // Rounded half away from zero, with "," between groups of three digits ("N0").
  static std::string Grouped(double value);
  // The shortest text that reads back as the same double: plain decimals, or an
  // exponent ("1E+20") for very large and very small magnitudes.
  static std::string RoundTrip(double value);
  // The same for a single-precision value: 0.1f reads "0.1", not the double nearest to it.
  static std::string Shortest(float value);
  // "NaN", "Infinity" or "-Infinity".
  static std::string NonFinite(double value);

  // The whole text as a finite number: blanks around it and a leading "+" are
  // allowed, "." or a single "," as the decimal separator, an exponent. Empty on anything else.
  static std::optional<double> ParseDouble(std::string_view text);
  // The whole text as a decimal whole number, blanks and a leading "+" allowed.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
};
