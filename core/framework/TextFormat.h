#pragma once
// Interface texts and asset paths with numbered holes ("Level {0}").
//
// FillFirst fills the first "{0}" of a format with a value: FillFirst("Level {0}", "7") is
// "Level 7". A format without one is returned as it is.
//
// FormatText fills every "{n}" with argument n; "{{" and "}}" stand for the braces themselves.
// A text that is not a well-formed pattern for the arguments given (a brace left open or
// alone, a hole that is no number or numbers an argument not given) is returned as it is: the
// plain text, never a partial fill. IsFormatPattern tells which texts are well formed; the
// language table is checked with it when it loads.

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string FillFirst(std::string format, std::string_view value) {
  if (std::size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
  return format;
}

bool IsFormatPattern(std::string_view pattern, int argumentCount);
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The menu's name for FormatText.
class TextFormat {
 public:
  static std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
    return FormatText(format, values);
  }
};
