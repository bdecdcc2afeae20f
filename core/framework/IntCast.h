#pragma once
// Float-to-integer conversions that cannot overflow: a value beyond the
// integer's range gives the nearest end of the range and NaN gives 0, where a
// plain cast would be undefined. Amounts of gold grow without a cap, so every
// conversion of an amount to a count goes through these.

#include <cmath>
#include <concepts>
#include <limits>

namespace IntCast {

// Toward zero, as a cast does within range.
template <std::integral Int = int>
Int Trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

template <std::integral Int = int>
Int Ceil(double value) {
  return Trunc<Int>(std::ceil(value));
}

}  // namespace IntCast
