/*
 * Parses a numbered-place format in one pass that reports its pieces to two callbacks. Checking
 * passes callbacks that do nothing and filling passes ones that append, so both accept the same
 * formats.
 */
#include "core/framework/TextFormat.h"

#include <vector>

namespace {

constexpr int kMaxPlace = 1000;

// Walks the format: `place(i)` for each "{i}", `literal(text)` for the rest. False on a format
// that is no pattern for `valueCount` values.
template <class Place, class Literal>
bool Walk(std::string_view format, int valueCount, Place place, Literal literal) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 >= format.size() || format[i + 1] != '}') return false;
      literal(format.substr(i, 1));
      ++i;
    } else if (c != '{') {
      literal(format.substr(i, 1));
    } else if (i + 1 < format.size() && format[i + 1] == '{') {
      literal(format.substr(i, 1));
      ++i;
    } else {
      std::size_t close = format.find('}', i + 1);
      if (close == std::string_view::npos || close == i + 1) return false;
      int index = 0;
      for (std::size_t d = i + 1; d < close; ++d) {
        // The bound is tested before the multiplication, so index never exceeds 1000 * 10 + 9 =
        // 10009 and a long run of digits cannot overflow.
        if (format[d] < '0' || format[d] > '9' || index > kMaxPlace) return false;
        index = index * 10 + (format[d] - '0');
      }
      if (index >= valueCount) return false;
      place(index);
      // Lands on the closing brace; the loop's increment then steps past it.
      i = close;
    }
  }
  return true;
}

}  // namespace

bool TextFormat::IsPattern(std::string_view format, int valueCount) {
  return Walk(format, valueCount, [](int) {}, [](std::string_view) {});
}

std::string TextFormat::Fill(std::string_view format, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> args(values);
  std::string text;
  text.reserve(format.size());
  bool pattern = Walk(
      format, static_cast<int>(args.size()), [&](int i) { text.append(args[static_cast<std::size_t>(i)]); },
      [&](std::string_view part) { text.append(part); });
  // The walk can fail after pieces were appended: "{0} {" with one value has already collected the
  // value and a space, so text is dropped.
  return pattern ? text : std::string(format);
}
