#include "meta/upgrades/AttributeManager.h"

#include <algorithm>

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "engine/core/Random.h"
#include "meta/StoredState.h"
#include "meta/StoredValues.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelOpenFuncManager.h"

namespace {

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

void AttributeManager::Init() {
  rateTimes = StoredValues::Int("AttributeRateTimes", GamePrefsHelper::Instance().GetFailedRateTimes(), 0, 0);
  _loaded = true;
}

void AttributeManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "AttributeManager")) return;
  GamePrefsHelper::Instance().SetFailedRateTimes(rateTimes);
}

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
  if (level < 3 || level + 2 >= maxLevel) return false;
  int r = engine::Random::Range(0, 100);
  if (r >= tempRate + kRatePerLoss * rateTimes) return false;
  rateTimes = 0;
  return true;
}

int AttributeManager::GetCanUpFireTimes() const {
  return CountAffordableLevels(GameGlobalData::gold, PlayerManager::Instance().GetCurFireLv(),
                               PlayerAttribute::AttackAttribute);
}

int AttributeManager::GetCanUpHpTimes() const {
  return CountAffordableLevels(GameGlobalData::gold, PlayerManager::Instance().GetCurHpLv(),
                               PlayerAttribute::HpAttribute);
}

int AttributeManager::CountAffordableLevels(double gold, int currentLevel, PlayerAttribute type) {
  int maxLevel = MaxLevel();
  int count = 0;
  for (int n = currentLevel + 1; n <= maxLevel && count < kMaxCounted; ++n) {
    const PlayerLevelConfigStruct* row = RowOfLevel(n);
    if (row == nullptr) break;  // a gap in the table: the levels beyond cannot be bought either
    gold -= type == PlayerAttribute::HpAttribute ? row->HealthCost : row->AttackCost;
    if (gold <= 0) break;
    ++count;
  }
  return count;
}
