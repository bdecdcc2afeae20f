#include "services/PrivacyTextSplit.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes taken by the first `count` characters of `text`; the whole text when it has fewer.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (IsContinuationByte(text[at])) continue;
    if (seen == count) return at;
    ++seen;
  }
  return text.size();
}

}  // namespace

std::vector<std::string> SplitPrivacyText(std::string_view text, std::size_t maxCharacters) {
  std::vector<std::string> pieces;
  if (maxCharacters == 0) maxCharacters = 1;
  for (;;) {
    const std::size_t limit = BytesOfCharacters(text, maxCharacters);
    if (limit == text.size()) {
      pieces.emplace_back(text);
      return pieces;
    }
    std::string_view stretch = text.substr(0, limit);
    std::size_t cut = stretch.rfind('\n');
    if (cut == std::string_view::npos) cut = stretch.rfind(' ');
    if (cut == std::string_view::npos) {
      pieces.emplace_back(stretch);  // no place to break: cut hard at the limit
      text.remove_prefix(limit);
    } else {
      pieces.emplace_back(stretch.substr(0, cut));
      text.remove_prefix(cut + 1);
    }
  }
}
