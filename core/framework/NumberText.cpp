/*
 * Turns numbers into text and back through std::to_chars and std::from_chars, which ignore the
 * locale. The writers handle NaN and infinities before formatting, so ToChars receives finite
 * values. The parsers trim blanks, accept one leading plus and require the whole remaining text to
 * be a number; otherwise they return an empty optional.
 */
#include "core/framework/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kBufferSize = 400;  // the widest fixed double with decimals

template <class Real>
std::string ToChars(Real value, std::chars_format format, std::optional<int> precision) {
  std::array<char, kBufferSize> buffer;
  value += 0.0;  // no "-0"
  auto result = precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, *precision)
                          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return std::string(buffer.data(), result.ptr);
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars rejects a leading plus, so one is dropped. "+-5" keeps its plus and therefore fails
// to parse instead of reading as -5.
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Real stays float for a float: 0.1f gives "0.1", where widening it to double first would print
// the extra digits of its binary value.
template <class Real>
std::string ShortestText(Real value) {
  if (!std::isfinite(value)) return NumberText::NonFinite(value);
  double magnitude = std::fabs(static_cast<double>(value));
  // Plain digits are used from 1e-5 up to but not including 1e15; beyond that the text is
  // scientific, such as "1E+15".
  if (magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15)) {
    return ToChars(value, std::chars_format::fixed, std::nullopt);
  }
  std::string text = ToChars(value, std::chars_format::scientific, std::nullopt);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

std::string NumberText::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  std::string text = ToChars(value, std::chars_format::fixed, decimals);
  // Rounding may leave "-0.00" from a tiny negative.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string NumberText::Grouped(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Rounding first sends halves away from zero: 2.5 gives 3, where to_chars alone would give 2.
  std::string digits = ToChars(std::round(value), std::chars_format::fixed, 0);
  bool negative = digits.front() == '-';
  if (negative) digits.erase(0, 1);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative && digits != "0") grouped.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of 3: 1234567 gets one with 6 and with
    // 3 left. The i > 0 test prevents ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string NumberText::RoundTrip(double value) { return ShortestText(value); }

std::string NumberText::Shortest(float value) { return ShortestText(value); }

std::string NumberText::NonFinite(double value) {
  // NaN is tested first because NaN > 0 is false and would print as "-Infinity".
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// A single comma without a dot counts as the decimal sign, so "2,5" reads 2.5 and "1,234" reads
// 1.234, not 1234. Grouped texts must not be read back here.
std::optional<double> NumberText::ParseDouble(std::string_view text) {
  text = WithoutPlus(Trim(text));
  std::string normalized(text);
  // A decimal comma from a device that wrote its locale's separator.
  if (std::count(normalized.begin(), normalized.end(), ',') == 1 && normalized.find('.') == std::string::npos) {
    std::replace(normalized.begin(), normalized.end(), ',', '.');
  }
  double value = 0;
  const char* end = normalized.data() + normalized.size();
  auto result = std::from_chars(normalized.data(), end, value);
  // The end check refuses trailing characters such as "12abc"; the finite check refuses "inf" and
  // "nan", which from_chars accepts.
  if (normalized.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// Out-of-range numbers fail instead of being clamped: "3000000000" is empty as int but valid as
// int64. "12.0" fails at the dot.
template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
  text = WithoutPlus(Trim(text));
  Int value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
