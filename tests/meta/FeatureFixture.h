#pragma once
// The daily features' managers over a fresh engine (stepped clock, seeded
// Random, frames for timers), a fresh key-value store, empty feature tables
// and unlocked levels each worth `kLevelGold` (one until a test reaches more). A probe records the
// notifications a test names; the log is in `log`.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GameJson.h"
#include "core/mvc/ApplicationFacade.h"
#include "meta/levels/LevelManager.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"

class FeatureFixture : public ::testing::Test {
 protected:
  static constexpr int kLevelGold = 1000;

  FeatureFixture() { ReachLevel(1); }
  ~FeatureFixture() override {
    if (probe_) ApplicationFacade::Instance().RemoveMediator(probe_->MediatorName());
    ClearTables();
  }

  // Levels 1..lv in the tables, each worth kLevelGold, with lv the newest unlocked one.
  static void ReachLevel(int lv) {
    GameJson::LevelConfigJson.clear();
    GameJson::LvRewardConfigJson.clear();
    for (int n = 1; n <= lv; ++n) {
      LevelConfigStruct level;
      level.ID = level.LevelID = n;
      GameJson::LevelConfigJson.push_back(level);
      LvRewardStruct reward;
      reward.ID = n;
      reward.FirstWinGold = kLevelGold;
      GameJson::LvRewardConfigJson.push_back(reward);
    }
    LevelManager::Instance().LV = lv;
  }

  // Records every notification of `names` from now on.
  screens::testing::ProbeMediator& Probe(std::vector<std::string> names) {
    probe_ = std::make_shared<screens::testing::ProbeMediator>("FeatureProbe", std::move(names));
    ApplicationFacade::Instance().RegisterMediator(probe_);
    return *probe_;
  }
  // The body array of the last notification `name`; empty when none came.
  engine::Value LastBodys(const std::string& name) const {
    auto it = probe_->last.find(name);
    return it == probe_->last.end() ? engine::Value() : it->second->Bodys();
  }
  bool Warned(const std::string& part) const { return e.log.Contains(part, engine::LogLevel::Warning); }

  engine::testing::EngineFixture e;
  StoreFixture store;

 private:
  static void ClearTables() {
    GameJson::LevelConfigJson.clear();
    GameJson::LvRewardConfigJson.clear();
    GameJson::PlayerLevelConfigJson.clear();
    GameJson::OnlineBoxConfigJson.clear();
    GameJson::DiamondShopConfigJson.clear();
    GameJson::GoldRewardConfigJson.clear();
  }

  std::shared_ptr<screens::testing::ProbeMediator> probe_;
};
