#pragma once
// Reading the texts of remote settings. Every form is checked whole: a text
// that does not have it gives nothing, and the caller falls back to its
// built-in default (RemoteText::Fallback logs which key was wrong).
//
//   "15"              WholeNumber   blanks around it allowed, within int
//   "2:1"             Pair          two whole numbers joined by ":"
//   "2:50,5:50,7:50"  Pairs         pairs joined by ","; "" is no pair
//   "1,3"             Numbers       whole numbers joined by ","; "" is none

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RemoteText {
 public:
  using Pair = std::pair<int, int>;

  static std::optional<int> WholeNumber(std::string_view text);
  static std::optional<Pair> ParsePair(std::string_view text);
  static std::optional<std::vector<Pair>> ParsePairs(std::string_view text);
  static std::optional<std::vector<int>> ParseNumbers(std::string_view text);

  // Logs that the value of `key` is not `form` and that `fallback` applies; answers `fallback`.
  static std::string Fallback(std::string_view key, std::string_view value, std::string_view form,
                              std::string_view fallback);
};
