// The player's upgrade levels and skin, and the interface texts.
#include "core/data/GameJson.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

// An empty level table skips the loops but is still reported, because no row then sets the flag
// for level 1.
void ContentCheck::CheckPlayer() {
  const auto& levels = GameJson::PlayerLevelConfigJson;
  RequireUnique("PlayerLevelConfig", levels, "Level", [](const PlayerLevelConfigStruct& l) { return l.Level; });
  bool first = false;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The flag stays set once a row has level 1, so that row may stand anywhere in the table.
    first |= levels[i].Level == 1;
    if (levels[i].AttackValue < 1)
      Report("PlayerLevelConfig", static_cast<int>(i) + 1, "AttackValue",
             "must be 1 or more: enemy hit points are multiples of it");
  }
  if (!first) Report("PlayerLevelConfig", 0, "Level", "no level 1, the upgrade level of a new player");
  // Without skins the loops below have nothing to combine, so this is the one report an empty
  // table gives.
  if (GameJson::PlayerConfigJson.empty()) Report("PlayerConfig", 0, "", "no row for skin 0");
  // The hit points' shares (the warnings, the counters) divide by the full hit points.
  for (std::size_t s = 0; s < GameJson::PlayerConfigJson.size(); ++s)
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (static_cast<int>(levels[i].HealthValue + GameJson::PlayerConfigJson[s].HealthValue) <= 0)
        Report("PlayerLevelConfig", static_cast<int>(i) + 1, "HealthValue",
               "with skin " + std::to_string(s) + " gives no hit points: every share of them divides by the full value");
}

void ContentCheck::CheckTexts() {
  // The count is a lower bound, so extra rows are allowed. The loop below visits the rows present,
  // including those beyond the bound, and a short table can therefore yield both kinds of breach.
  if (GameJson::LanguageJson.size() < kLanguageRows)
    Report("Language", 0, "",
           "holds " + std::to_string(GameJson::LanguageJson.size()) + " rows; the interface reads " +
               std::to_string(kLanguageRows));
  for (std::size_t i = 0; i < GameJson::LanguageJson.size(); ++i)
    if (GameJson::LanguageJson[i].En.empty()) Report("Language", static_cast<int>(i) + 1, "En", "is empty");
}
