#pragma once
// Interface texts with numbered places, as the language table writes them:
// "Pass {0} first", "Collect {0}/{1}". Every "{i}" takes the i-th value; a
// place without a value stays as written, so a damaged text still shows.

#include <initializer_list>
#include <string>
#include <string_view>

class TextFormat {
 public:
  static std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);
};
