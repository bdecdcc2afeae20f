/*
 * These tests open the daily missions screen from the main menu and claim rewards by tapping its
 * rows, its second panel and its video buttons. Play is imitated by counting steps straight into
 * the mission manager, while the claims go through the screen. Each result is checked on the
 * widgets and in the player's gold or diamonds, and at the end of the first test in the reloaded
 * missions too.
 */
#include "meta/missions/DailyMissionViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/LanguageConfig.h"
#include "meta/missions/DailyMissionItem.h"
#include "meta/missions/DailyMissionManager.h"
#include "meta/missions/DailyMissionView.h"
#include "tests/meta/MenuScreens.h"

namespace {

DailyMissionManager& Missions() { return DailyMissionManager::Instance(); }

class MissionsFlow : public MenuScreens {
 protected:
  DailyMissionViewComponent& OpenFromTheMenu() {
    return Open<DailyMissionView>("DAILYMISSION_VIEW_INIT", [&] { Tap(menu().btn_Task); });
  }
  // The rows made under the list, in mission order.
  static std::vector<DailyMissionItem*> Rows(const DailyMissionViewComponent& c) {
    // Children without a DailyMissionItem and inactive ones are left out, so the index of a row
    // matches its mission: row 0 is mission 1.
    std::vector<DailyMissionItem*> rows;
    for (engine::Transform* child : c.tran_parent->children()) {
      auto* row = child->gameObject()->GetComponent<DailyMissionItem>();
      if (row && child->gameObject()->activeSelf()) rows.push_back(row);
    }
    return rows;
  }
  static void Count(MissionType type, int steps) {
    for (int i = 0; i < steps; ++i) Missions().SetMissionCount(type);
  }
  // Opens the panel of a finished mission's row and waits for its buttons.
  void OpenPanel(const DailyMissionItem& row) {
    // The wait is needed before tapping a button of the panel, as the buttons come up later than
    // the panel does.
    Tap(row.btn_Claim);
    Settle(3.5f);
  }
};

TEST_F(MissionsFlow, MissionsCountedFromPlayAreClaimedOnceEachPlainOrTripledAndTheLastByVideo) {
  Launch(5);
  EXPECT_TRUE(Missions().IsFinishMission(1));  // entering the menu counts the login
  DailyMissionViewComponent& c = OpenFromTheMenu();
  std::vector<DailyMissionItem*> rows = Rows(c);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]->txt_taskCount->text(), "1/1");
  EXPECT_TRUE(Shown(rows[0]->btn_Claim));
  EXPECT_TRUE(Shown(rows[1]->obj_noFinish));
  EXPECT_FALSE(Shown(rows[5]->obj_ads));
  EXPECT_NE(c.txt_refrashTime->text().find(LanguageConfig::Task_refrashTime), std::string::npos);

  // The reward is read from the loaded mission and not written as a number, so the check follows
  // the real table and level.
  const int loginGold = Missions().GetMissions()[0].gold;
  double gold = Gold();
  OpenPanel(*rows[0]);
  EXPECT_TRUE(Shown(c.obj_secondPanel));
  Tap(c.btn_adsClaimX3);
  Settle();
  EXPECT_EQ(Gold(), gold + 3 * loginGold);
  EXPECT_FALSE(Shown(c.obj_secondPanel));
  EXPECT_TRUE(Shown(rows[0]->obj_Received));
  Tap(rows[0]->btn_Claim);  // hidden now: no second claim
  EXPECT_FALSE(Shown(c.obj_secondPanel));

  // Steps beyond a target are harmless, since a finished mission no longer counts.
  Count(MissionType::Upgrade, 3);
  Count(MissionType::Pass, 3);
  Count(MissionType::Kill, 30);
  Count(MissionType::Revive, 1);
  EXPECT_TRUE(Missions().IsFinishMission(6));  // every other one is finished
  Tap(c.btn_close);
  // The result is not taken again: c and the row pointers from the first opening stay in use, so
  // this test relies on the screen refreshing its rows instead of making new ones.
  OpenFromTheMenu();
  EXPECT_EQ(rows[3]->txt_taskCount->text(), "30/30");
  const int diamonds = Diamonds();
  OpenPanel(*rows[1]);
  Tap(c.btn_secondClose);  // the plain claim: 10 diamonds
  EXPECT_EQ(Diamonds(), diamonds + 10);
  ASSERT_TRUE(Shown(rows[5]->btn_ads));
  Tap(rows[5]->btn_ads);
  Settle();
  // The 10 from the plain claim and 30 from the final mission make 40. Tripling would have given
  // 10 + 90 = 100.
  EXPECT_EQ(Diamonds(), diamonds + 40);  // the final mission pays once, not tripled
  EXPECT_TRUE(Shown(rows[5]->obj_Received));
  Tap(rows[5]->btn_ads);
  Settle();
  EXPECT_EQ(Diamonds(), diamonds + 40);

  engine::KeyValueStore::ResetDefault();  // killed: the claims were saved with their rewards
  Missions().Init();
  EXPECT_EQ(Missions().GetMissions()[5].status, DailyMissionManager::kStatusClaimed);
}

TEST_F(MissionsFlow, APanelVideoNotWatchedPaysNothingAndLeavesTheMissionToClaim) {
  Launch(5);
  DailyMissionViewComponent& c = OpenFromTheMenu();
  native().settings().ads.rewarded = false;
  const double gold = Gold();
  // Entering the menu has already finished the login mission, so its row can be claimed without
  // any counting.
  OpenPanel(*Rows(c)[0]);
  Tap(c.btn_adsClaimX3);
  Settle();
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(Shown(c.obj_secondPanel));
  EXPECT_TRUE(Missions().IsFinishMission(1));
}

}  // namespace
