/*
 * Reads numbers, pairs and comma lists out of setting texts, answering nothing once any part is
 * malformed. The list readers pass each comma piece to the same single-item readers, so a number
 * is judged alike alone, in a pair or in a list. No state is kept; pieces are views into the
 * caller's text, which must stay alive during the call, while the results hold plain ints.
 */
#include "services/RemoteText.h"

#include <charconv>

#include "engine/core/Debug.h"

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The pieces of `text` between `separator`s; "" is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Each piece between commas read by `parse`; "" holds no piece, and one bad piece spoils the list.
template <class T>
std::optional<std::vector<T>> ParseEach(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> items;
  // Split would give one empty piece here, which the item readers refuse, so a blank text has to
  // leave early to count as an empty list. An empty piece among others, as in "1,,3", still spoils
  // the list.
  if (Trim(text).empty()) return items;
  for (std::string_view piece : Split(text, ',')) {
    std::optional<T> item = parse(piece);
    if (!item) return std::nullopt;
    items.push_back(*item);
  }
  return items;
}

}  // namespace

std::optional<int> RemoteText::WholeNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "15s" stops at the s and is refused, as is a number beyond
  // int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<RemoteText::Pair> RemoteText::ParsePair(std::string_view text) {
  std::vector<std::string_view> halves = Split(text, ':');
  // Exactly one colon is allowed: "2:1" gives two halves, "2" none to pair with, "2:1:3" three.
  if (halves.size() != 2) return std::nullopt;
  std::optional<int> first = WholeNumber(halves[0]);
  std::optional<int> second = WholeNumber(halves[1]);
  if (!first || !second) return std::nullopt;
  return Pair{*first, *second};
}

std::optional<std::vector<RemoteText::Pair>> RemoteText::ParsePairs(std::string_view text) {
  return ParseEach(text, ParsePair);
}

std::optional<std::vector<int>> RemoteText::ParseNumbers(std::string_view text) { return ParseEach(text, WholeNumber); }

std::string RemoteText::Fallback(std::string_view key, std::string_view value, std::string_view form,
                                 std::string_view fallback) {
  engine::Debug::LogWarning("Remote setting \"" + std::string(key) + "\" = \"" + std::string(value) + "\" is not " +
                            std::string(form) + "; using \"" + std::string(fallback) + "\"");
  return std::string(fallback);
}
