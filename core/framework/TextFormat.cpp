#include "core/framework/TextFormat.h"

#include <vector>

namespace {

// Walks the pattern; `hole(n)` for each "{n}", `literal(text)` for the rest. False on a malformed pattern.
template <class Hole, class Literal>
bool Walk(std::string_view pattern, int argumentCount, Hole hole, Literal literal) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 >= pattern.size() || pattern[i + 1] != '}') return false;
      literal(std::string_view("}"));
      ++i;
    } else if (c != '{') {
      literal(pattern.substr(i, 1));
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      literal(std::string_view("{"));
      ++i;
    } else {
      std::size_t close = pattern.find('}', i + 1);
      if (close == std::string_view::npos || close == i + 1) return false;
      int n = 0;
      for (std::size_t d = i + 1; d < close; ++d) {
        if (pattern[d] < '0' || pattern[d] > '9' || n > 1000) return false;
        n = n * 10 + (pattern[d] - '0');
      }
      if (n >= argumentCount) return false;
      hole(n);
      i = close;
    }
  }
  return true;
}

}  // namespace

bool IsFormatPattern(std::string_view pattern, int argumentCount) {
  return Walk(pattern, argumentCount, [](int) {}, [](std::string_view) {});
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::vector<std::string_view> args(arguments);
  std::string out;
  bool wellFormed = Walk(
      pattern, static_cast<int>(args.size()), [&](int n) { out += args[static_cast<std::size_t>(n)]; },
      [&](std::string_view text) { out += text; });
  return wellFormed ? out : std::string(pattern);
}
