/*
 * Scans the GameJson tables from the top on each call and returns pointers or references into
 * them, so a result is good only while its table is left unchanged. The id lookups answer a miss
 * with null and no log, while the two shop lookups share EntryByIndex and always return a row.
 */
#include "core/data/TableLookups.h"

#include "core/data/GameJson.h"

namespace {

// The row whose id is index + 1, else the first row (an empty one for an empty table), logging `message`.
template <class Row, class IdOf>
const Row& EntryByIndex(const std::vector<Row>& rows, int index, IdOf idOf, std::string_view message) {
  // Matches by id, not by position: index 2 finds the row with id 3 wherever it stands.
  for (const Row& row : rows)
    if (idOf(row) == index + 1) return row;
  engine::Debug::LogError(std::string(message) + std::to_string(index));
  static const Row empty{};
  return rows.empty() ? empty : rows.front();
}

}  // namespace

const EnemyConfigStruct* TableLookups::EnemyById(int enemyId) {
  for (const auto& row : GameJson::EnemyConfigJson)
    if (row.EnemyID == enemyId) return &row;
  return nullptr;
}

const GunConfigStruct* TableLookups::GunById(int gunId) {
  for (const auto& row : GameJson::GunConfigJson)
    if (row.GunID == gunId) return &row;
  return nullptr;
}

const EnemyConfigStruct* TableLookups::LastEnemyOfType(int enemyType) {
  const EnemyConfigStruct* last = nullptr;
  // Runs to the end without an early return, because a later row of the type replaces an earlier
  // one.
  for (const auto& row : GameJson::EnemyConfigJson)
    if (row.EnemyType == enemyType) last = &row;
  return last;
}

const DiamondShopConfigStruct& TableLookups::DiamondShopEntry(int index) {
  return EntryByIndex(
      GameJson::DiamondShopConfigJson, index, [](const DiamondShopConfigStruct& r) { return r.DiamondShopID; },
      "===获取钻石商店的配置错误===index = ");
}

const GoldRewardConfigStruct& TableLookups::GoldRewardEntry(int index) {
  return EntryByIndex(
      GameJson::GoldRewardConfigJson, index, [](const GoldRewardConfigStruct& r) { return r.GoldRewardID; },
      "===获取钻石商店的金币奖励的配置错误===index = ");
}
