/*
 * Holds the rules that need no engine: where an asset lies, which enemy types a plan may use, and
 * how capped types and box rewards are written. The two Problem functions return an empty string
 * for good input and otherwise the message for the first fault they meet.
 */
#include "tools/check/ContentRules.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/data/TableLookups.h"

namespace {

// The whole text must be one number, so "12x", " 5" and an empty text fail.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// Only dots before the last one become slashes, so the extension survives; a name without a dot
// stays as it is.
std::filesystem::path FileOfAsset(const std::filesystem::path& content, std::string name) {
  std::size_t extension = name.rfind('.');
  if (extension == std::string::npos) extension = name.size();
  std::replace(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(extension), '.', '/');
  return content / name;
}

// Type 2 needs ids 4, 5 and 6, each with EnemyType 2.
bool IsPlannedEnemyType(int type) {
  if (type < 1) return false;
  for (int id = 3 * type - 2; id <= 3 * type; ++id) {
    const EnemyConfigStruct* row = TableLookups::EnemyById(id);
    if (!row || row->EnemyType != type) return false;
  }
  return true;
}

std::string EnemyIdsOf(int type) {
  return std::to_string(3 * type - 2) + ", " + std::to_string(3 * type - 1) + ", " + std::to_string(3 * type) +
         " of that type";
}

std::string EnemyTypeMaxProblem(const std::vector<std::string>& entries) {
  if (entries.empty() || entries.back() != "-1") return "must end in \"-1\"";
  std::set<int> types;
  // Stops before the closing "-1", which has no bar and would fail as an entry.
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    const std::string& entry = entries[i];
    std::size_t bar = entry.find('|');
    int type = 0;
    int cap = 0;
    if (bar == std::string::npos || !ParseInt(std::string_view(entry).substr(0, bar), type) ||
        !ParseInt(std::string_view(entry).substr(bar + 1), cap))
      return "entry \"" + entry + "\" is not of the form type|max";
    if (!types.insert(type).second) return "type " + std::to_string(type) + " is capped twice";
  }
  return {};
}

std::string BoxRewardProblem(std::string_view reward) {
  std::string quoted = "\"" + std::string(reward) + "\"";
  std::size_t bar = reward.find('|');
  int type = 0;
  if (bar == std::string_view::npos || !ParseInt(reward.substr(0, bar), type))
    return quoted + " is not of the form type|n or type|min~max";
  if (type < 1 || type > 3) return quoted + ": reward type must be 1 gold, 2 energy or 3 diamonds";
  std::string_view amount = reward.substr(bar + 1);
  std::size_t tilde = amount.find('~');
  int low = 0;
  int high = 0;
  // Without a tilde the amount is fixed: "1|50" passes, "1|0" does not.
  if (tilde == std::string_view::npos) {
    if (!ParseInt(amount, low) || low < 1) return quoted + ": the amount must be a whole number above 0";
    return {};
  }
  if (!ParseInt(amount.substr(0, tilde), low) || !ParseInt(amount.substr(tilde + 1), high))
    return quoted + " is not of the form type|min~max";
  // "1|5~5" is refused, since it leaves nothing to draw.
  if (low < 1 || low >= high) return quoted + ": needs 1 <= min < max (max is never drawn)";
  return {};
}
