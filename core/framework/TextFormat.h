#pragma once
// Interface texts and asset paths with numbered places, as the language table
// writes them: "Pass {0} first", "Collect {0}/{1}".
//
// TextFormat::Fill gives every "{i}" the i-th value; "{{" and "}}" stand for
// the braces themselves. A text that is no pattern for the values given (a
// brace left open or alone, a place that is no number or has no value) stays
// as written, whole: a damaged text still shows, never half filled. The
// language table's patterns are checked with IsPattern when it loads.
//
// FillFirst fills only the first "{0}", for asset paths and event keys: FillFirst("Level {0}", "7") is
// "Level 7". A format without one is returned as it is.

#include <initializer_list>
#include <string>
#include <string_view>

class TextFormat {
 public:
  static std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);
  static bool IsPattern(std::string_view format, int valueCount);
};

inline std::string FillFirst(std::string format, std::string_view value) {
  if (std::size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
  return format;
}
