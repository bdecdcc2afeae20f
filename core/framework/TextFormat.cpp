#include "core/framework/TextFormat.h"

#include <vector>

std::string TextFormat::Fill(std::string_view format, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> args(values);
  std::string text;
  text.reserve(format.size());
  for (std::size_t at = 0; at < format.size();) {
    std::size_t open = format.find('{', at);
    std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
    if (close == std::string_view::npos) {
      text.append(format.substr(at));
      break;
    }
    text.append(format.substr(at, open - at));
    std::string_view place = format.substr(open + 1, close - open - 1);
    std::size_t index = 0;
    bool digits = !place.empty() && place.size() < 4;
    for (char c : place) {
      digits = digits && c >= '0' && c <= '9';
      if (digits) index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    if (digits && index < args.size()) {
      text.append(args[index]);
    } else {
      text.append(format.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  return text;
}
