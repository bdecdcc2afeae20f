#pragma once
// The lookups that several readers make over the configuration tables, with
// the rule each table's readers rely on: the first row of an EnemyID wins, the
// last row of an EnemyType wins, daily-shop entries are found by id = index + 1,
// and a table whose keys are unique is indexed keeping the first of a repeat.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/records/DiamondShopConfigStruct.h"
#include "core/data/records/EnemyConfigStruct.h"
#include "core/data/records/GoldRewardConfigStruct.h"
#include "core/data/records/GunConfigStruct.h"
#include "engine/core/Debug.h"

class TableLookups {
 public:
  // The first EnemyConfig row of `enemyId`, or null.
  static const EnemyConfigStruct* EnemyById(int enemyId);
  // The first GunConfig row of `gunId`, or null.
  static const GunConfigStruct* GunById(int gunId);
  // The last EnemyConfig row of `enemyType`, or null.
  static const EnemyConfigStruct* LastEnemyOfType(int enemyType);
  // Daily diamond shop entry `index` (the row with DiamondShopID index + 1); a
  // missing entry is logged and answered with the first row.
  static const DiamondShopConfigStruct& DiamondShopEntry(int index);
  // Daily gold bonus `index` (the row with GoldRewardID index + 1), likewise.
  static const GoldRewardConfigStruct& GoldRewardEntry(int index);

  // The rows by key; a repeated key is logged with the table's name and the first row kept.
  template <class Row, class KeyOf>
  static auto IndexByKey(std::string_view table, const std::vector<Row>& rows, KeyOf keyOf) {
    std::map<decltype(keyOf(rows.front())), Row> index;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto key = keyOf(rows[i]);
      if (!index.emplace(key, rows[i]).second)
        engine::Debug::LogError("GameJson: " + std::string(table) + " row " + std::to_string(i + 1) + " repeats key " +
                                std::to_string(key) + "; the first row is kept");
    }
    return index;
  }
};
