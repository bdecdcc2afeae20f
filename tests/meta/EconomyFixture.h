/*
 * Keeps tests apart although the managers are singletons and the wallet and tables are static. The
 * constructor puts that shared state back to its starting values and registers a recorder with the
 * facade; the destructor removes the recorder and resets the same state again. In between, a test
 * acts on the managers and asks Sent() how often a notification went out.
 */
#pragma once
// One test's world for the wallet and progress managers: a fresh store,
// empty tables, the managers' state as at launch, the log and the wallet
// notifications recorded.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/CostManager.h"
#include "meta/wallet/StrengthManager.h"
#include "tests/core/StoreFixture.h"
#include "tests/core/TablesFixture.h"

class EconomyFixture : public ::testing::Test {
 protected:
  EconomyFixture() {
    // The store and tables members are already built here, because members are constructed before
    // this body runs.
    ResetState();
    notes = std::make_shared<Mvc::testing::RecordingMediator>(
        "EconomyFixture",
        std::vector<std::string>{"MAIN_VIEW_REFRESH", "DIAMOND_UPDATE_ANIM", "CONVERTSTRENGH_UPDATE_ANIM"});
    ApplicationFacade::Instance().RegisterMediator(notes);
  }
  ~EconomyFixture() override {
    // The facade outlives the test, so the recorder has to be taken out by name before its fixture
    // is gone.
    ApplicationFacade::Instance().RemoveMediator(notes->MediatorName());
    ResetState();
  }

  int Sent(const std::string& name) const {
    return static_cast<int>(std::count_if(notes->received.begin(), notes->received.end(),
                                          [&](const auto& n) { return n->Name() == name; }));
  }
  // `rows` level rows with `lv` unlocked.
  static void Progress(int rows, int lv) {
    TablesFixture::MakeLevels(rows);
    LevelManager::Instance().LV = lv;
  }

  StoreFixture store;
  TablesFixture tables;
  std::shared_ptr<Mvc::testing::RecordingMediator> notes;

 private:
  static void ResetState() {
    GameGlobalData::gold = 0;
    GameGlobalData::diamond = 0;
    GameJson::LvRewardConfigJson.clear();
    GameJson::ShopConfigJson.clear();
    LevelManager& levels = LevelManager::Instance();
    levels.LV = 1;
    levels.curSelectLv = 0;
    levels.failTimes = levels.winTimes = 0;
    levels.isChallengeNewLv = false;
    CostManager::Instance().tempDiamond = CostManager::Instance().battleGold = 0;
    StrengthManager::Instance().curStrenght = 0;
    StrengthManager::Instance().tempCount = 0;
  }
};
