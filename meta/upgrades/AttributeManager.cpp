/*
 * Sells attribute levels for gold, counts how many more the current gold would cover, and rolls
 * for a double level-up. BuyLevel checks the top level and the price, then pays, raises the level
 * and notifies the rest of the game. The roll depends on rateTimes, which AddRateTimes moves after
 * battles and a successful roll sets back to 0. Init must load that counter before SaveDB may
 * write it.
 */
#include "meta/upgrades/AttributeManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/framework/GameUtils.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Random.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/wallet/CostManager.h"
#include "services/AnalyzeManager.h"

namespace {

// Scans the whole table, so the rows need not be sorted; an empty table gives 0.
int MaxLevel() {
  int max = 0;
  for (const PlayerLevelConfigStruct& row : GameJson::PlayerLevelConfigJson) max = std::max(max, row.Level);
  return max;
}

const PlayerLevelConfigStruct* RowOfLevel(int level) {
  for (const PlayerLevelConfigStruct& row : GameJson::PlayerLevelConfigJson) {
    if (row.Level == level) return &row;
  }
  return nullptr;
}

}  // namespace

// Turns the price text that the upgrade item displays back into a number; 0 when the player's data
// has no price entry.
float AttributeManager::GetLevelPrice(PlayerAttribute type) {
  std::vector<std::string> data = PlayerManager::Instance().GetLvData(type);
  return data.size() < 2 ? 0 : GameUtils::UnitToFloat(data[1]);
}

bool AttributeManager::CanAffordLevel(PlayerAttribute type) {
  return GameGlobalData::gold >= static_cast<double>(GetLevelPrice(type));
}

bool AttributeManager::BuyLevel(PlayerAttribute type) {
  PlayerManager& player = PlayerManager::Instance();
  // The button is off at the top level, but the tutorial presses it directly: no level past the table.
  if (player.IsMaxLevel(type)) return false;
  if (!CanAffordLevel(type)) {
    AudioManager::Instance().PlaySound("ui_notenough");
    UIViewManager::Instance().ShowView<ConvertCoinView>(ConvertCoinView::kOpening);
    return false;
  }
  bool hp = type == PlayerAttribute::HpAttribute;
  // The price is read before SetDataLvUp, since it follows the current level; afterwards it would
  // be the price of the level after this one.
  CostManager::Instance().CostCoin(GetLevelPrice(type), hp ? "upHp" : "upFire");
  player.SetDataLvUp(type);
  AudioManager::Instance().PlaySound("ui_upgrade");
  // Sent once gold and level have both changed, so listeners redraw from the new values.
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_REFRESH");
  DailyMissionManager::Instance().SetMissionCount(MissionType::Upgrade);
  if (hp) {
    AnalyzeManager::Instance().AttributeUpHp(1);
  } else {
    AnalyzeManager::Instance().AttributeUpFire(1);
  }
  return true;
}

void AttributeManager::Init() {
  rateTimes = StoredInt::Read("AttributeRateTimes", 0, StoredInt::IsCount);
  _loaded = true;
}

void AttributeManager::SaveDB() {
  // Without this guard a save before Init would write the initial counter over the stored one.
  if (!StoredState::CanSave(_loaded, "AttributeManager")) return;
  GamePrefsHelper::Instance().SetFailedRateTimes(rateTimes);
}

// Counts only battles on a new level. Two losses and then a win leave 1, and a win at 0 stays at
// 0.
void AttributeManager::AddRateTimes(bool isWin) {
  if (!LevelManager::Instance().isChallengeNewLv) return;
  if (!isWin) {
    ++rateTimes;
  } else if (rateTimes > 0) {
    --rateTimes;
  }
}

bool AttributeManager::IsDoubleUp(PlayerAttribute type) {
  if (!LevelOpenFuncManager::Instance().IsOpenDoubleUp()) return false;
  const PlayerManager& player = PlayerManager::Instance();
  int level = type == PlayerAttribute::HpAttribute ? player.GetCurHpLv() : player.GetCurFireLv();
  return RollDoubleUp(level, player.GetMaxAttributeLv());
}

bool AttributeManager::RollDoubleUp(int level, int maxLevel) {
  // With a maximum of 10, levels 3 to 7 may roll: 7 + 2 is 9, still below 10, while 8 + 2 reaches
  // it.
  if (level < 3 || level + 2 >= maxLevel) return false;
  int r = engine::Random::Range(0, 100);
  // The threshold shifts by kRatePerLoss for each counted loss. A failed roll keeps the counter;
  // only a success clears it.
  if (r >= tempRate + kRatePerLoss * rateTimes) return false;
  rateTimes = 0;
  return true;
}

// This count and the one for hit points each assume all the gold goes to one attribute, so they
// cannot be added together.
int AttributeManager::GetCanUpFireTimes() const {
  return CountAffordableLevels(GameGlobalData::gold, PlayerManager::Instance().GetCurFireLv(),
                               PlayerAttribute::AttackAttribute);
}

int AttributeManager::GetCanUpHpTimes() const {
  return CountAffordableLevels(GameGlobalData::gold, PlayerManager::Instance().GetCurHpLv(),
                               PlayerAttribute::HpAttribute);
}

// `gold` is a copy, so the wallet is untouched. With 100 gold and costs of 30, 40 and 50, the
// remainder goes 70, 30, -20 and the result is 2.
int AttributeManager::CountAffordableLevels(double gold, int currentLevel, PlayerAttribute type) {
  int maxLevel = MaxLevel();
  int count = 0;
  // Row n carries the cost of reaching level n, so counting starts one above the current level. It
  // ends at the table's top level or at kMaxCounted, and at the top level it gives 0.
  for (int n = currentLevel + 1; n <= maxLevel && count < kMaxCounted; ++n) {
    const PlayerLevelConfigStruct* row = RowOfLevel(n);
    if (row == nullptr) break;  // a gap in the table: the levels beyond cannot be bought either
    gold -= type == PlayerAttribute::HpAttribute ? row->HealthCost : row->AttackCost;
    if (gold <= 0) break;
    ++count;
  }
  return count;
}
