#pragma once
// Fills the first "{0}" of a format (an interface text, an asset path) with a value:
// FillFirst("Level {0}", "7") is "Level 7". A format without one is returned as it is.

#include <string>
#include <string_view>

inline std::string FillFirst(std::string format, std::string_view value) {
  if (std::size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
  return format;
}
