/*
 * Checks when a battle's end or an air drop may show an interstitial, and what a shown one
 * changes. Each test prepares remote values and the run's state, moves the clock and calls a
 * check; frames must run afterwards, because a check that passes shows its ad 0.1 s later.
 * Counters and the clock are often written directly, to reach a case without playing up to it.
 * Results come from the same counters and from recorded analytics events.
 */
#include "services/InterstitialAdSManager.h"

#include "core/framework/GameUtils.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/io/JsonTree.h"
#include "services/AnalyzeBaseData.h"
#include "tests/services/PacingFixture.h"

namespace {

InterstitialAdSManager& Pacing() { return InterstitialAdSManager::Instance(); }

class InterstitialAdSManagerTest : public PacingFixture {
 protected:
  // A run well past its first interval, `battles` battles in.
  void BattlesPlayed(int battles) {
    // InitConfig turns the remote interval text into the tables, so a test must set that text
    // before this call. Waiting 60 s passes the built-in 50 s interval. The count of interstitials
    // shown is not reset: the run-limit test calls this for three battles and still reaches 2.
    Pacing().InitConfig();
    Pacing().InitTimestamp();
    Wait(60);
    AnalyzeBaseData::Instance().battleTimes = battles;
  }
  // The after-battle gate, then the 0.1 s until its interstitial.
  void BattleEnds() {
    Pacing().CheckAndShowBattle();
    e.Run(0.2f);
  }
  // Searches from the newest event backwards and keeps the last three parameters, so the entries
  // before them don't matter to the tests. The table must hold at least three; without a matching
  // event the answer is empty.
  RecordingAnalyzeSink::Params LastShowReport() const {
    for (auto it = sink.tables.rbegin(); it != sink.tables.rend(); ++it) {
      if (it->name == "InterstitialShow") return {it->table.end() - 3, it->table.end()};
    }
    return {};
  }
};

TEST_F(InterstitialAdSManagerTest, IntervalTableFromTheRemoteTextAndItsDefaults) {
  struct Case {
    const char* remote;  // nullptr: no remote value
    std::vector<int> times;
    std::vector<int> intervals;
    std::vector<int> intervalByShown;  // GetIntervalTime with 0, 1, 2, ... shown
  };
  // The first row whose count is not below the number shown gives the interval. With "1:10,3:20",
  // 0 and 1 shown wait 10 s, 2 and 3 wait 20 s, and 4 is past the last row and gets the default
  // 50. One broken pair or a zero interval discards the entire text: "1:10,3:0" doesn't keep its
  // 10 s row.
  const Case cases[] = {
      {nullptr, {2, 5, 7}, {50, 50, 50}, {50, 50, 50, 50, 50, 50, 50, 50, 50}},
      {"1:10,3:20", {1, 3}, {10, 20}, {10, 10, 20, 20, 50}},
      {"", {1000}, {50}, {50, 50}},
      {"1:10,x", {2, 5, 7}, {50, 50, 50}, {50}},
      {"1:10,3:0", {2, 5, 7}, {50, 50, 50}, {50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote ? c.remote : "none");
    native.settings().config.clear();
    if (c.remote) NativeValue("ads_interstitial_time", c.remote);
    Pacing().InitConfig();
    EXPECT_EQ(Pacing().timesConfig, c.times);
    EXPECT_EQ(Pacing().intervalConfig, c.intervals);
    for (std::size_t shown = 0; shown < c.intervalByShown.size(); ++shown) {
      Pacing().initTimes = static_cast<int>(shown);
      EXPECT_EQ(Pacing().GetIntervalTime(), c.intervalByShown[shown]) << shown << " shown";
    }
    Pacing().initTimes = 0;
  }
  EXPECT_TRUE(e.log.Contains("\"ads_interstitial_time\" = \"1:10,x\"", engine::LogLevel::Warning));
}

TEST_F(InterstitialAdSManagerTest, EmptyTableUsesTheRemoteDefaultInterval) {
  NativeValue("ads_interstitial_time", "");
  NativeValue("ads_interstitial_default_time", "90");
  Pacing().InitConfig();
  EXPECT_EQ(Pacing().timesConfig, std::vector<int>{1000});
  EXPECT_EQ(Pacing().intervalConfig, std::vector<int>{90});
  Pacing().initTimes = 1001;
  EXPECT_EQ(Pacing().GetIntervalTime(), 90);
}

// A block begins at a battle number divisible by P: under "3:2", battles 3, 4 and 5 form one, so
// battle 4 has two left, itself included. The check only decides. A true answer leaves
// roundShowTimes alone; the count rises once the interstitial has shown.
TEST_F(InterstitialAdSManagerTest, BlockRuleOwesKInEveryPBattles) {
  // The outcomes that need no draw: fewer battles left in the block than owed, or none owed.
  struct Case {
    const char* rule;  // "P:K"
    int battleTimes;
    int roundBefore;
    bool shows;
    int roundAfter;
  };
  const Case cases[] = {
      {"2:1", 1, 0, true, 0},   // the block's last battle still owes its one
      {"2:1", 3, 1, false, 1},  // the block's one has shown
      {"3:2", 4, 0, true, 0},   // two owed, two left
      {"3:2", 5, 0, true, 0},   // two owed, one left
      {"3:2", 5, 1, true, 1},  {"3:2", 5, 2, false, 2},
      {"4:0", 4, 3, false, 0},                          // a block's first battle resets the count; none owed
      {"4:0", 5, 0, false, 0}, {"1:1", 7, 5, true, 0},  // every battle is a block of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " battle " + std::to_string(c.battleTimes));
    NativeValue("ads_int_interval", c.rule);
    AnalyzeBaseData::Instance().battleTimes = c.battleTimes;
    Pacing().roundShowTimes = c.roundBefore;
    EXPECT_EQ(Pacing().CheckAndShowBattleInt(), c.shows);
    EXPECT_EQ(Pacing().roundShowTimes, c.roundAfter);
  }
}

// Battle 8 opens the block 8 to 11, so one owed in four left is a chance of 1/4, about 1000 shows
// in 4000 draws. The standard deviation is near 27, so a margin of 120 practically never fails a
// correct draw.
TEST_F(InterstitialAdSManagerTest, FirstBattleOfABlockDrawsWithAChanceOfOwedInLeft) {
  NativeValue("ads_int_interval", "4:1");
  AnalyzeBaseData::Instance().battleTimes = 8;
  int shows = 0;
  for (int i = 0; i < 4000; ++i) {
    Pacing().roundShowTimes = 3;  // reset by the block's first battle
    shows += Pacing().CheckAndShowBattleInt() ? 1 : 0;
    EXPECT_EQ(Pacing().roundShowTimes, 0);
  }
  EXPECT_NEAR(shows, 1000, 120);
}

// The reset happens inside this check, at a block's first battle. As battle 2 never got here,
// battle 3 still sees the old 1 and counts its block as served.
TEST_F(InterstitialAdSManagerTest, BlockWhoseFirstBattleStoppedEarlierCarriesItsCountOn) {
  NativeValue("ads_int_interval", "2:1");
  Pacing().roundShowTimes = 1;  // the last block's interstitial; battle 2 stopped at an earlier gate
  AnalyzeBaseData::Instance().battleTimes = 3;
  EXPECT_FALSE(Pacing().CheckAndShowBattleInt());
  EXPECT_EQ(Pacing().roundShowTimes, 1);
}

TEST_F(InterstitialAdSManagerTest, BrokenBlockRuleFallsBackWithoutFailing) {
  for (const char* broken : {"0:1", "2:-1", "-2:1", "two", "2", ""}) {
    SCOPED_TRACE(broken);
    NativeValue("ads_int_interval", broken);
    // Under "2:1" battle 1 is the last of its block with one owed, so the fallback's answer is
    // certain and needs no draw.
    AnalyzeBaseData::Instance().battleTimes = 1;
    Pacing().roundShowTimes = 0;
    EXPECT_TRUE(Pacing().CheckAndShowBattleInt());  // as "2:1" answers for battle 1
    EXPECT_TRUE(e.log.Contains("\"ads_int_interval\"", engine::LogLevel::Warning));
    e.log.Clear();
  }
}

TEST_F(InterstitialAdSManagerTest, AfterBattleInterstitialShowsAndCountsOnce) {
  TestModeAds();
  BattlesPlayed(1);

  BattleEnds();

  EXPECT_EQ(Pacing().initTimes, 1);
  EXPECT_EQ(Pacing().roundShowTimes, 1);
  EXPECT_EQ(Pacing().timestamp, GameUtils::GetCurrentTime());
  EXPECT_EQ(AnalyzeBaseData::Instance().totalIntAds, 1);
  EXPECT_EQ(AnalyzeBaseData::Instance().todayTotalIntAds, 1);
  EXPECT_EQ(LastShowReport(), (RecordingAnalyzeSink::Params{{"times", "1"}, {"path", "battle"}, {"isShow", "1"}}));
  EXPECT_EQ(Count("InterstitialShowOk"), 1);
}

TEST_F(InterstitialAdSManagerTest, GatesThatStopTheAfterBattleInterstitial) {
  struct Case {
    const char* gate;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no-ads owned", [this] { OwnNoAds(true); }},
      {"level below the interstitials'", [] { LevelManager::Instance().LV = 2; }},
      {"clock never started", [] { Pacing().timestamp = 0; }},
      {"interval not over", [] { Pacing().ResetTimestamp(); }},
      {"run's limit reached", [] { Pacing().initTimes = 15; }},
  };
  TestModeAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    BattlesPlayed(1);
    c.arrange();
    // Read after arrange, because a case may itself change the count or the clock; only changes
    // made by the battle's end should count.
    int shown = Pacing().initTimes;
    double clock = Pacing().timestamp;
    BattleEnds();
    EXPECT_EQ(Count("InterstitialShow"), 0);
    EXPECT_EQ(Pacing().initTimes, shown);
    EXPECT_EQ(Pacing().timestamp, clock > 0 ? clock : GameUtils::GetCurrentTime());  // an unset clock starts
    OwnNoAds(false);
    LevelManager::Instance().LV = 10;
    Pacing().initTimes = 0;
  }
}

TEST_F(InterstitialAdSManagerTest, RunsLimitReportsInterstitialMaxWithTheLastOne) {
  TestModeAds();
  GameGlobalData::RemoteConfig = *engine::JsonTree::Parse(R"({"ads_int_count": 2})");
  // With "1:1" every battle is due, so only the limit of 2 from the JSON settings can stop battle
  // 3.
  NativeValue("ads_int_interval", "1:1");
  for (int battle = 1; battle <= 3; ++battle) {
    BattlesPlayed(battle);
    BattleEnds();
  }
  EXPECT_EQ(Pacing().initTimes, 2);
  EXPECT_EQ(Count("InterstitialShow"), 2);
  EXPECT_EQ(Count("InterstitialMax"), 1);
  EXPECT_EQ(sink.ListNames().back(), "InterstitialShowOk");  // the limit was reported before the second report

  Wait(60);
  Pacing().CheckAndAirdrop();
  e.Run(0.2f);
  EXPECT_EQ(Count("InterstitialShow"), 2);
}

TEST_F(InterstitialAdSManagerTest, VideoFinishedShortlyBeforeKeepsTheInterstitialAway) {
  TestModeAds();
  Pacing().InitConfig();
  Pacing().InitTimestamp();
  AnalyzeBaseData::Instance().battleTimes = 1;
  // 60 s pass in total, enough for the 50 s interval, but closing the video restarts the clock and
  // leaves 10 s at the battle's end. BattlesPlayed doesn't fit here, as the video must fall inside
  // the wait.
  Wait(50);
  ApplicationFacade::Instance().SendNotification("Video_Close", std::vector<engine::Value>{"reward_revive", true});
  Wait(10);

  BattleEnds();

  EXPECT_EQ(Count("InterstitialShow"), 0);
  EXPECT_EQ(AnalyzeBaseData::Instance().totalAds, 1);
}

TEST_F(InterstitialAdSManagerTest, AirDropInterstitialKeepsToItsIntervalTheNoAdsPurchaseAndTheLevel) {
  TestModeAds();
  BattlesPlayed(0);
  // Set after InitConfig has built its table and still in force: the air-drop check reads this
  // default when it runs.
  NativeValue("ads_interstitial_default_time", "90");
  Pacing().CheckAndAirdrop();
  e.Run(0.2f);
  EXPECT_EQ(Count("InterstitialShow"), 0);  // 60 s of 90

  // After the next wait 120 s have passed, so the interval is over and each refusal below comes
  // from the one condition just changed.
  OwnNoAds(true);
  Wait(60);
  Pacing().CheckAndAirdrop();
  e.Run(0.2f);
  EXPECT_EQ(Count("InterstitialShow"), 0);

  OwnNoAds(false);
  LevelManager::Instance().LV = 2;
  Pacing().CheckAndAirdrop();
  e.Run(0.2f);
  EXPECT_EQ(Count("InterstitialShow"), 0);  // below the interstitials' level

  LevelManager::Instance().LV = 10;
  Pacing().CheckAndAirdrop();
  e.Run(0.2f);
  EXPECT_EQ(LastShowReport(), (RecordingAnalyzeSink::Params{{"times", "1"}, {"path", "airdrop"}, {"isShow", "1"}}));
  EXPECT_EQ(Pacing().roundShowTimes, 0);  // no block rule for air drops
}

TEST_F(InterstitialAdSManagerTest, InterstitialCountsOnlyOnceItHasBeenOnScreen) {
  LiveAds();
  native.settings().placements["interstitial_battle"].outcome = engine::AdOutcome::Failed;
  BattlesPlayed(1);
  double clock = Pacing().timestamp;

  // The failed ad is still reported, with the number it would have had, but counters and clock
  // stay untouched. The second battle therefore needs no further wait.
  BattleEnds();
  e.Run(1.0f);

  EXPECT_EQ(LastShowReport(), (RecordingAnalyzeSink::Params{{"times", "1"}, {"path", "battle"}, {"isShow", "1"}}));
  EXPECT_EQ(Pacing().initTimes, 0);
  EXPECT_EQ(Pacing().roundShowTimes, 0);
  EXPECT_EQ(Pacing().timestamp, clock);
  EXPECT_EQ(AnalyzeBaseData::Instance().totalIntAds, 0);

  native.settings().placements["interstitial_battle"].outcome = engine::AdOutcome::Closed;
  AnalyzeBaseData::Instance().battleTimes = 3;  // the block of battles 2 and 3 still owes its one
  BattleEnds();
  e.Run(1.0f);

  EXPECT_EQ(Pacing().initTimes, 1);
  EXPECT_EQ(Pacing().roundShowTimes, 1);
  EXPECT_EQ(AnalyzeBaseData::Instance().totalIntAds, 1);
  EXPECT_EQ(Count("inter_open"), 1);
}

}  // namespace
