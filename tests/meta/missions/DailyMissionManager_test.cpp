/*
 * These tests drive the one DailyMissionManager through a small mission table, a level and a
 * stored text that each test picks, then read back the missions, the stored text and the toasts
 * sent. The fixture fills the global tables before a test body runs, and Fresh then makes the
 * manager load, so a stored text has to be in place before Fresh is called. Counting moves a
 * mission from running to finished, claiming moves it on to claimed, and the daily reset returns
 * it to running. Two parameterised suites cover damaged stored texts and the time left until the
 * reset.
 */
#include "meta/missions/DailyMissionManager.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/DateTime.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "meta/levels/LevelManager.h"
#include "support/EngineFixture.h"
#include "tests/core/ZoneFixture.h"

namespace {

using Mission = DailyMissionInfo;

class DailyMissionManagerTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so it can fill the global tables and
  // set the level.
  DailyMissionManagerTest() {
    TablesFixture::MakeLevels(10);
    GameJson::LvRewardConfigJson.clear();
    // Each level pays a hundred times its number in gold. A mission's gold rate multiplies that:
    // 1.5 at level 5 gives 1.5 x 500 = 750.
    for (int lv = 1; lv <= 10; ++lv) GameJson::LvRewardConfigJson.push_back({lv, lv * 100, 0, 0});
    // Login x1 gold 1.5, Upgrade x2 diamonds 5, Pass x3, Kill x10, Revive x1, All (final) x1 diamonds 20.
    GameJson::MissionConfigJson = {{1, 0, 1.5, 0, 1}, {2, 0, 0, 5, 2}, {3, 0, 2, 0, 3},
                                   {4, 0, 1, 0, 10},  {5, 0, 1, 0, 1}, {6, 1, 0, 20, 1}};
    LanguageConfig::Task_Name = {"Log in {0} time",  "Upgrade {0} times", "Win {0} battles",
                                 "Kill {0} enemies", "Revive {0} time",   "Finish all"};
    LanguageConfig::MissionFinish = "{0} done!";
    SetLevel(5);
    // This is the battle state, in which finished missions hold their toasts back. A test of the
    // menus must switch the state itself before it counts.
    GameGlobalData::GameState = "GAME_START";
    notes =
        std::make_shared<Mvc::testing::RecordingMediator>("MissionProbe", std::vector<std::string>{"TIP_VIEW_SHOW"});
    ApplicationFacade::Instance().RegisterMediator(notes);
  }
  ~DailyMissionManagerTest() override {
    // The facade and the JSON tables are global and outlive the fixture, so what the constructor
    // put there is taken out again.
    ApplicationFacade::Instance().RemoveMediator(notes->MediatorName());
    GameJson::MissionConfigJson.clear();
    GameJson::LvRewardConfigJson.clear();
  }

  static void SetLevel(int lv) { LevelManager::Instance().LV = lv; }
  // Init loads whatever the store holds at this moment and prices new missions at the level set by
  // then. Changes to the store, table or level made later do not reach the returned list by
  // themselves.
  DailyMissionManager& Fresh() {
    DailyMissionManager& missions = DailyMissionManager::Instance();
    missions.Init();
    return missions;
  }
  // The probe's record is not cleared between calls, so the result holds each toast since the test
  // began, oldest first. An unchanged size therefore means that nothing new was shown.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (const auto& n : notes->received) texts.push_back(n->Bodys()[0].AsString());
    return texts;
  }

  StoreFixture store;
  engine::testing::EngineFixture e;
  TablesFixture tables;
  std::shared_ptr<Mvc::testing::RecordingMediator> notes;
};

TEST_F(DailyMissionManagerTest, AFreshPlayerGetsTheTableAtTheCurrentLevelReward) {
  DailyMissionManager& missions = Fresh();
  ASSERT_EQ(missions.GetMissions().size(), 6u);
  EXPECT_EQ(missions.GetMissions()[0], (Mission{1, 0, 750, 0, 0, 0, 1, 0}));  // 1.5 x 500
  EXPECT_EQ(missions.GetMissions()[1], (Mission{2, 0, 0, 5, 0, 0, 2, 0}));
  EXPECT_EQ(missions.GetMissions()[5], (Mission{6, 0, 0, 20, 1, 0, 1, 0}));
}

TEST_F(DailyMissionManagerTest, MissionsRoundTripThroughTheirStoredText) {
  // The entries mix running, finished and claimed missions, and the negative gold of mission 3
  // checks that the sign survives both directions.
  std::vector<Mission> list = {{1, 2, 750, 0, 0, 1, 1, 1}, {2, 1, 0, 5, 0, 2, 2, 0}, {3, 0, -7, 0, 0, 1, 3, 0},
                               {4, 0, 10, 0, 0, 4, 30, 0}, {5, 0, 0, 5, 0, 0, 1, 0},  {6, 0, 0, 20, 1, 3, 5, 0}};
  std::string text = DailyMissionManager::ToText(list);
  EXPECT_EQ(text,
            "1:2:750:0:0:1:1:1,2:1:0:5:0:2:2:0,3:0:-7:0:0:1:3:0,4:0:10:0:0:4:30:0,5:0:0:5:0:0:1:0,6:0:0:20:1:3:5:0");
  EXPECT_EQ(DailyMissionManager::FromText(text), list);

  store.store().SetString("dailymission", text);
  DailyMissionManager& missions = Fresh();
  EXPECT_EQ(missions.GetMissions(), list);
  // The key is overwritten first, so the match below can only come from SaveDB and not from the
  // text stored earlier.
  store.store().SetString("dailymission", "");
  missions.SaveDB();
  EXPECT_EQ(store.store().GetString("dailymission"), text);
}

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits only.
struct DamagedCase {
  const char* name;
  const char* text;
};

class DamagedMissions : public DailyMissionManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedMissions, FallBackWithAWarningAndRebuildFromTheTable) {
  store.store().SetString("dailymission", GetParam().text);
  DailyMissionManager& missions = Fresh();
  EXPECT_TRUE(tables.log.Contains("dailymission", engine::LogLevel::Warning));
  ASSERT_EQ(missions.GetMissions().size(), 6u);
  // 750 is the table's price at level 5, which shows that the list was rebuilt and not patched
  // from the damaged text.
  EXPECT_EQ(missions.GetMissions()[0].gold, 750);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedMissions,
                         ::testing::Values(DamagedCase{"NotANumber", "1:0:x:0:0:0:1:0"},
                                           DamagedCase{"TooFewFields", "1:0:750:0:0:0:1"},
                                           DamagedCase{"OutOfOrder", "2:0:0:5:0:0:2:0,1:0:750:0:0:0:1:0"},
                                           DamagedCase{"Garbage", ",,::"},
                                           // three of the six: counting would lose the other three for good
                                           DamagedCase{"Short", "1:0:750:0:0:0:1:0,2:0:0:5:0:0:2:0,3:0:0:0:0:0:3:0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyMissionManagerTest, CountingFinishesAtTheTargetOnceAndCountsTheFinalMission) {
  DailyMissionManager& missions = Fresh();
  missions.SetMissionCount(MissionType::Upgrade);
  EXPECT_EQ(missions.GetMissions()[1].status, 0);
  missions.SetMissionCount(MissionType::Upgrade);
  EXPECT_TRUE(missions.IsFinishMission(2));
  EXPECT_EQ(missions.GetMissions()[5].curCount, 1);  // one step of All
  EXPECT_TRUE(missions.IsFinishMission(6));          // its target is 1
  missions.SetMissionCount(MissionType::Upgrade);
  EXPECT_EQ(missions.GetMissions()[1].curCount, 2);  // finished missions no longer count
  EXPECT_TRUE(Toasts().empty());                     // in battle: toasts wait for the menu
  missions.FnishShowTips();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Upgrade 2 times done!", "Finish all done!"}));
  missions.FnishShowTips();
  EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(DailyMissionManagerTest, NothingCountsBeforeTheFeatureOpens) {
  // The feature is still closed at level 3, while the fixture's level 5 has it open. The list is
  // loaded all the same, but its counts stay at zero.
  SetLevel(3);
  DailyMissionManager& missions = Fresh();
  for (MissionType type : {MissionType::Login, MissionType::Pass, MissionType::Kill}) missions.SetMissionCount(type);
  for (const Mission& mission : missions.GetMissions()) EXPECT_EQ(mission.curCount, 0);
}

TEST_F(DailyMissionManagerTest, InTheMenusTheToastShowsAtOnce) {
  GameGlobalData::GameState = "GAME_MAIN";
  DailyMissionManager& missions = Fresh();
  missions.SetMissionCount(MissionType::Login);  // which also finishes the final mission (target 1)
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Log in 1 time done!", "Finish all done!"}));
}

TEST_F(DailyMissionManagerTest, TheLastRunningMissionFinishesTheFinalOneButAClaimedFinalStaysClaimed) {
  // Five finished missions cannot reach 99, so the final mission can only finish here because no
  // other mission is left running.
  GameJson::MissionConfigJson[5].MissionCount = 99;
  DailyMissionManager& missions = Fresh();
  for (int id = 1; id <= 4; ++id) missions.FinishMissionStatus(id);
  EXPECT_FALSE(missions.IsFinishMission(6));
  missions.FinishMissionStatus(5);
  EXPECT_TRUE(missions.IsFinishMission(6));

  missions.SetStatusByGetReward(6);
  missions.ResetMissions();
  // After the reset the second round finishes and claims the final mission again. Finishing
  // mission 5 once more must not pull it back from claimed to finished.
  for (int id = 1; id <= 5; ++id) missions.FinishMissionStatus(id);
  missions.SetStatusByGetReward(6);
  missions.FinishMissionStatus(5);
  EXPECT_EQ(missions.GetMissions()[5].status, DailyMissionManager::kStatusClaimed);
}

TEST_F(DailyMissionManagerTest, TheDailyResetRunsEveryMissionAgainAtTheCurrentGold) {
  // The stored rows differ from the table on purpose: mission 2 carries 9 diamonds and a target of
  // 4 where the table says 5 and 2. This tells kept values from rebuilt ones.
  store.store().SetString(
      "dailymission", "1:2:100:0:0:1:1:1,2:2:0:9:0:2:4:1,3:0:0:0:0:0:3:0,4:0:0:0:0:0:30:0,5:0:0:5:0:0:1:0,6:0:0:20:1:0:1:0");
  DailyMissionManager& missions = Fresh();
  SetLevel(8);
  missions.ResetMissions();
  // The gold is priced anew at level 8: 1.5 x 800 = 1200 replaces the stored 100.
  EXPECT_EQ(missions.GetMissions()[0], (Mission{1, 0, 1200, 0, 0, 0, 1, 0}));
  EXPECT_EQ(missions.GetMissions()[1], (Mission{2, 0, 0, 9, 0, 0, 4, 0}));  // diamonds and target kept
  EXPECT_FALSE(missions.HasFinishMissions());
}

TEST_F(DailyMissionManagerTest, SaveBeforeTheLoadKeepsWhatIsStored) {
  // Fresh is left out because the rule concerns a manager that has not loaded yet. An earlier Init
  // in the same process would let SaveDB write its own list over this text.
  store.store().SetString("dailymission", "kept");
  DailyMissionManager::Instance().SaveDB();
  EXPECT_EQ(store.store().GetString("dailymission"), "kept");
}

TEST_F(DailyMissionManagerTest, UnknownMissionIdsAreIgnored) {
  DailyMissionManager& missions = Fresh();
  missions.SetStatusByGetReward(42);
  missions.FinishMissionStatus(42);
  EXPECT_FALSE(missions.IsFinishMission(42));
  EXPECT_FALSE(missions.HasFinishMissions());
}

struct ResetTimeCase {
  int hour, minute;
  int seconds;
};

class TimeToReset : public DailyMissionManagerTest, public ::testing::WithParamInterface<ResetTimeCase> {};

TEST_P(TimeToReset, CountsToTheNextFiveInTheMorningLocalTime) {
  // The zone must be set before the local time is built and converted, since both the conversion
  // and the manager's answer depend on it.
  ZoneFixture zone(zones::Tokyo);
  DateTime local(2026, 12, 26, GetParam().hour, GetParam().minute, 0, 0, DateTimeKind::Local);
  e.clock().SetUnixTimeMilliseconds(local.ToUnixMilliseconds());
  EXPECT_EQ(DailyMissionManager::Instance().GetTime(), GetParam().seconds);
}

// At 5:00 sharp the count starts over with a full day, 24 x 3600 = 86,400 seconds, not zero. From
// 23:00 it runs across midnight, one hour plus five. Tokyo has no daylight saving, so these
// differences hold on any date.
INSTANTIATE_TEST_SUITE_P(Cases, TimeToReset,
                         ::testing::Values(ResetTimeCase{4, 59, 60}, ResetTimeCase{5, 0, 86'400},
                                           ResetTimeCase{23, 0, 6 * 3600}, ResetTimeCase{0, 0, 5 * 3600}));

}  // namespace
