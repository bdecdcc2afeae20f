#pragma once
// Empty configuration tables and fresh level rules for one test, with the
// log kept in `log`.

#include "core/data/GameJson.h"
#include "core/data/LevelConfigManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

class TablesFixture {
 public:
  TablesFixture() {
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    engine::Random::InitState(7);
    Clear();
  }
  ~TablesFixture() { Clear(); }
  TablesFixture(const TablesFixture&) = delete;
  TablesFixture& operator=(const TablesFixture&) = delete;

  // LevelConfig and LevelEnemyConfig rows for levels 1..count, level n with attackRate n.
  static void MakeLevels(int count) {
    for (int lv = 1; lv <= count; ++lv) {
      LevelConfigStruct level;
      level.ID = level.LevelID = lv;
      level.ChapterId = (lv - 1) / 10 + 1;
      level.attackRate = lv;
      level.IsBoss = lv % 10 == 0 ? 7 : 0;
      GameJson::LevelConfigJson.push_back(level);
      LevelEnemyConfigStruct plan;
      plan.ID = plan.LevelID = lv;
      GameJson::LevelEnemyConfigJson.push_back(plan);
    }
  }

  engine::MemoryLogSink log;

 private:
  static void Clear() {
    GameJson::LevelConfigJson.clear();
    GameJson::LevelEnemyConfigJson.clear();
    GameJson::LanguageJson.clear();
    auto& levels = LevelConfigManager::Instance();
    levels.tempIndex = -1;
    levels.sceneDic.clear();
    levels.InstallProgress(nullptr);
  }
};
