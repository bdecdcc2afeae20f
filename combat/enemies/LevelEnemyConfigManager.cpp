/*
 * Turns a level's enemy row into the ordered spawn list and the boss's hit points. Build first
 * stores the row, the type caps and the damage per shot, because the later steps read them from
 * the members. It then writes either the fixed tutorial list or a first round taken from
 * WaveTypeFirst, followed by a randomly drawn second round. An enemy's hit points start as a kill
 * count times dps, and the type limits are checked against the list built so far, so the order of
 * appending affects the result.
 */
#include "combat/enemies/LevelEnemyConfigManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "combat/player/PlayerManager.h"
#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelManager.h"

namespace {

constexpr int kTutorialEnemyId = 28;
constexpr int kTutorialEnemyType = 10;
constexpr int kTutorialFirstKills = 8;
constexpr int kTutorialSecondKills = 13;
constexpr int kSniperType = 2;
constexpr int kRiflemanType = 1;
constexpr int kFixedRangeLevel = 2;  // the level whose kill counts are the low ends
constexpr int kSpreadFromLevel = 6;
constexpr int kFirstRoundFixedPositions = 2;

// a × b held in an int: a table big enough to overflow stops at the int's range instead of wrapping.
int Times(int a, int b) {
  // The product is widened before it is clamped: 50000 × 50000 gives 2500000000, which comes back
  // as 2147483647.
  std::int64_t product = std::int64_t{a} * b;
  return static_cast<int>(
      std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ParseInt(std::string_view text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "5x" stops before the x and is refused. By then `value` may
  // already have been written, so callers use it only after a true result.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void LevelEnemyConfigManager::Init(const LevelEnemyConfigStruct& config) {
  const PlayerData& player = PlayerManager::Instance().playerData;
  // The cast drops the fraction: an AttackValue of 12.9 plans with 12 per shot.
  Build(config, static_cast<int>(player.GetLvData(player.curAttackLv).AttackValue), LevelManager::Instance().GetLv());
}

void LevelEnemyConfigManager::Build(const LevelEnemyConfigStruct& config, int playerDps, int unlockedLv) {
  enemyList.clear();
  tempConfig = config;
  totalHp = config.TotalHp;
  SetEnemyTypeMaxConfig();
  CheckDrawTable();
  dps = playerDps;
  SetBossHp();
  // Both must be 1: level 1 played again after level 2 is unlocked gets an ordinary plan.
  if (config.LevelID == 1 && unlockedLv == 1) {
    NewGuide();
  } else {
    InitEnemyLvSizeList();
  }
}

void LevelEnemyConfigManager::SetEnemyTypeMaxConfig() {
  EnemyTypeMaxConfig.clear();
  for (const std::string& item : tempConfig.EnemyTypeMax) {
    // Ends the whole list, not just this item: of "1|3", "-1", "2|4" only type 1 gets a cap.
    if (item == "-1") break;
    std::size_t bar = item.find('|');
    // An item without a bar, or with more than one, is passed over without a log. "4|2" has its
    // one bar at index 1 and caps type 4 at two entries.
    if (bar == std::string::npos || item.find('|', bar + 1) != std::string::npos) continue;
    int type = 0;
    int cap = 0;
    if (!ParseInt(std::string_view(item).substr(0, bar), type) ||
        !ParseInt(std::string_view(item).substr(bar + 1), cap)) {
      engine::Debug::LogWarning("EnemyTypeMax item \"" + item + "\" of level " + std::to_string(tempConfig.LevelID) +
                                " is not type|cap; skipped");
      continue;
    }
    if (!EnemyTypeMaxConfig.emplace(type, cap).second) {
      engine::Debug::LogWarning("EnemyTypeMax of level " + std::to_string(tempConfig.LevelID) + " caps type " +
                                std::to_string(type) + " twice; the first cap stands");
    }
  }
}

void LevelEnemyConfigManager::SetBossHp() {
  bossHp = 0;
  if (tempConfig.BossHp <= 0) return;
  bossHp = tempConfig.BossHp;
  // With dps 10 a BossHp of 900 is 90 shots, above the 80 allowed, and is cut to 800. The test for
  // 0 keeps the division valid and leaves the table's value standing.
  if (dps != 0 && tempConfig.BossHp / dps > bossMaxDpsCount) bossHp = Times(bossMaxDpsCount, dps);
}

// With the default counts of two and two, the plan is four enemies of 8, 9, 13 and 14 shots; at
// dps 10 they have 80, 90, 130 and 140 hit points.
void LevelEnemyConfigManager::NewGuide() {
  for (int i = 0; i < newGuideFirst; ++i) {
    enemyList.emplace_back(kTutorialEnemyId, kTutorialEnemyType, 1, Times(dps, kTutorialFirstKills + i),
                           kTutorialFirstKills + i);
  }
  for (int i = 0; i < newGuideSecond; ++i) {
    enemyList.emplace_back(kTutorialEnemyId, kTutorialEnemyType, 1, Times(dps, kTutorialSecondKills + i),
                           kTutorialSecondKills + i);
  }
}

void LevelEnemyConfigManager::InitEnemyLvSizeList() {
  const int maxCount = tempConfig.MaxLvEnemyNum;
  OneRound();
  auto count = [this] { return static_cast<int>(enemyList.size()); };
  // Multiplied before dividing, since 70 / 100 alone is 0 in whole numbers: a TotalHp of 1000
  // gives a budget of 700. The second round may fill only the places the first one left.
  if (count() < maxCount) SetSecondRound(Times(tempConfig.TotalHp, kSecondRoundShare) / 100, maxCount - count());
  if (count() < maxCount && count() < tempConfig.MinLvEnemyNum) OneRound();
}

void LevelEnemyConfigManager::CheckDrawTable() const {
  const std::size_t types = tempConfig.EnemyType.size();
  const std::size_t weights = tempConfig.EnemyTypeRate.size();
  const std::string level = "Level " + std::to_string(tempConfig.LevelID);
  if (types == 0) {
    engine::Debug::LogWarning(level + " has no EnemyType to draw; its second round draws type 1");
  } else if (types != weights) {
    engine::Debug::LogWarning(level + " has " + std::to_string(types) + " EnemyType entries and " +
                              std::to_string(weights) + " EnemyTypeRate weights; the draw uses the first " +
                              std::to_string(std::min(types, weights)));
  }
}

// Only the exact list [0] counts. An empty WaveTypeFirst adds nothing in the first round but still
// lets the second one run.
bool LevelEnemyConfigManager::HasNoFirstRound() const { return tempConfig.WaveTypeFirst == std::vector<int>{0}; }

void LevelEnemyConfigManager::OneRound() {
  if (HasNoFirstRound()) return;
  const std::vector<int>& types = tempConfig.WaveTypeFirst;
  for (std::size_t i = 0; i < types.size(); ++i) {
    int type = types[i];
    // Counted over the list so far, so the sixth sniper becomes a rifleman. The swap comes before
    // the range lookup, so the kill count is a rifleman's too.
    if (type == kSniperType && CountOfType(kSniperType) >= kMaxSnipers) type = kRiflemanType;
    std::pair<int, int> range = KillRange(type, true);
    // The first two positions of the wave take the low end, so they are the same in each battle of
    // the level. The index is that of the wave, so a repeated round fixes its first two again.
    int kills = i < kFirstRoundFixedPositions ? range.first : DrawKills(range);
    Append(type, 1, Times(dps, kills), kills);
    if (static_cast<int>(enemyList.size()) >= tempConfig.MaxLvEnemyNum) return;
  }
}

void LevelEnemyConfigManager::SetSecondRound(int budget, int maxCount) {
  if (HasNoFirstRound()) return;
  // Marks where this round begins, so that leftover budget goes to its enemies and not to those of
  // the first round.
  const std::size_t firstAdded = enemyList.size();
  // The count limit is needed beside the budget: enemies of 0 hit points never use the budget up.
  for (int added = 0; budget > 0 && added < maxCount; ++added) {
    int type = RandomEnemyType();
    std::pair<int, int> range = KillRange(type, false);
    int kills = DrawKills(range);
    int hp = Times(dps, kills);
    // A draw that costs too much falls back to the low end, even if that still overspends. With
    // dps 10, low end 5 and 60 left, a draw of 9 costs 90 and becomes 50; the next enemy costs at
    // least 50 against the 10 left, which ends the round.
    if (hp > budget) hp = Times(dps, range.first);
    Append(type, GetEnemySize(kills), hp, kills);
    budget -= hp;
    if (budget <= 0) return;
  }
  SpreadLeftBudget(firstAdded, budget);
}

void LevelEnemyConfigManager::SpreadLeftBudget(std::size_t firstAdded, int budget) {
  if (budget <= 0 || tempConfig.LevelID < kSpreadFromLevel) return;
  for (std::size_t i = firstAdded; i < enemyList.size(); ++i) {
    // The upper bound is exclusive, so on levels 6 to 15 an enemy gains one or two shots' worth.
    // The list is gone through once, and what is still left after that stays unspent.
    int extra = Times(dps, engine::Random::Range(1, GetLvAddDpsCount()));
    if (extra == 0) continue;
    enemyList[i].AddEnemyHp(extra);
    budget -= extra;
    if (budget < 0) return;
  }
}

std::pair<int, int> LevelEnemyConfigManager::KillRange(int type, bool firstRound) {
  const EnemyConfigStruct* last = nullptr;
  for (const EnemyConfigStruct& row : GameJson::EnemyConfigJson) {
    if (row.EnemyType == type) last = &row;
  }
  if (!last) {
    engine::Debug::LogWarning("No enemy-table row of EnemyType " + std::to_string(type) +
                              "; its planned enemies get 0 hit points");
    return {0, 0};
  }
  const std::vector<int>& range = firstRound ? last->FirstKillToDeadRate : last->SecondKillToDeadRate;
  if (range.size() < 2) {
    engine::Debug::LogWarning(std::string(firstRound ? "FirstKillToDeadRate" : "SecondKillToDeadRate") +
                              " of EnemyID " + std::to_string(last->EnemyID) +
                              " is no [low, high] pair; read as [0, 0]");
    return {0, 0};
  }
  return {range[0], range[1]};
}

int LevelEnemyConfigManager::DrawKills(std::pair<int, int> range) const {
  if (tempConfig.LevelID == kFixedRangeLevel) return range.first;
  return engine::Random::Range(range.first, range.second);
}

int LevelEnemyConfigManager::GetEnemySize(int kills) {
  if (kills <= 8) return 1;
  if (kills <= 12) return 2;
  return 3;
}

int LevelEnemyConfigManager::GetLvAddDpsCount() const {
  const int level = tempConfig.LevelID;
  if (level <= 15) return 3;
  if (level <= 30) return 5;
  if (level <= 50) return 6;
  return 7;
}

int LevelEnemyConfigManager::RandomEnemyType() const {
  // One draw and up to 100 redraws, so a level whose types have all reached their caps still gets
  // an answer. The fallback is not held to a cap.
  for (int draw = 0; draw <= kTypeRedraws; ++draw) {
    int type = GetEnemyTypeByRandom();
    if (CheckLimitEnemyTypeCount(type)) return type;
  }
  return kRiflemanType;
}

int LevelEnemyConfigManager::GetEnemyTypeByRandom() const {
  const std::vector<int>& weights = tempConfig.EnemyTypeRate;
  const std::vector<int>& types = tempConfig.EnemyType;
  const std::size_t count = std::min(weights.size(), types.size());
  if (count == 0) return kRiflemanType;
  int total = 0;
  for (std::size_t i = 0; i < count; ++i) total += weights[i];
  // The weights need not add up to 100. With weights 30 and 70, a draw of 45 falls to 15 after the
  // first and to -55 after the second, which picks the second type.
  int draw = engine::Random::Range(0, total);
  for (std::size_t i = 0; i < count; ++i) {
    draw -= weights[i];
    if (draw <= 0) return types[i];
  }
  return types[0];
}

// First-round entries count towards the cap as well. A cap of 2 admits the type while none or one
// is planned, a cap of 0 never does, and a type without a cap is unlimited.
bool LevelEnemyConfigManager::CheckLimitEnemyTypeCount(int type) const {
  auto cap = EnemyTypeMaxConfig.find(type);
  return cap == EnemyTypeMaxConfig.end() || CountOfType(type) < cap->second;
}

int LevelEnemyConfigManager::CountOfType(int type) const {
  return static_cast<int>(std::count_if(enemyList.begin(), enemyList.end(),
                                        [type](const LevelEnemyInfo& info) { return info.enemyType == type; }));
}

void LevelEnemyConfigManager::Append(int type, int lvSize, int hp, int kills) {
  // Type 2 in size 3 gives 3 × 2 + 3 - 3 = 6, the last of that type's ids 4, 5 and 6.
  enemyList.emplace_back(3 * type + lvSize - 3, type, lvSize, hp, kills);
}
