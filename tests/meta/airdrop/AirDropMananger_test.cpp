/*
 * Drives the air drop manager through its cycle of five positions, its rules for when a drop may
 * come, and the timer that announces one. The manager is a singleton, so each test sets the fields
 * it depends on and reads the outcome from them, from the store or from recorded notifications.
 * Time moves only when a test advances the clock or runs frames.
 */
#include "meta/airdrop/AirDropMananger.h"

#include "core/data/GamePrefsHelper.h"
#include "tests/meta/FeatureFixture.h"

namespace {

// A level worth 1000 gold gives 8.33 gold a second.
constexpr float kSecGold = 1000 / 4 / 30.0f;

class AirDrop : public FeatureFixture {
 protected:
  // Level 5 with a win streak of 1 meets the conditions for a drop, so a test changes just the one
  // it is about.
  AirDrop() {
    drop.Init();
    ReachLevel(5);
    LevelManager::Instance().winTimes = 1;
    LevelManager::Instance().failTimes = 0;
  }

  AirDropMananger& drop = AirDropMananger::Instance();
};

TEST_F(AirDrop, AStoredPositionOutsideTheTableStartsTheCycleAgain) {
  struct Case {
    // Valid positions are 0 to 4; 5, 9 and -1 read as 0, and only those three warn.
    int stored, read;
  } cases[] = {{0, 0}, {4, 4}, {5, 0}, {9, 0}, {-1, 0}};
  for (const Case& c : cases) {
    GamePrefsHelper::Instance().SetUAVAdsCountId(c.stored);
    e.log.Clear();
    drop.Init();
    EXPECT_EQ(drop.curAdsId, c.read) << c.stored;
    EXPECT_EQ(Warned("UAVAdsCountId"), c.stored != c.read) << c.stored;
  }
}

TEST_F(AirDrop, ThePositionSurvivesARestart) {
  drop.curAdsId = 3;
  drop.SaveDB();
  store.Reopen();
  // Overwritten in memory, so the 3 read after Init() can have come only from the store.
  drop.curAdsId = 0;
  drop.Init();
  EXPECT_EQ(drop.curAdsId, 3);
}

TEST_F(AirDrop, TheFirstDropOfACycleIsFreeOnlyAndTheSecondAlwaysOffersTheVideo) {
  for (int i = 0; i < 100; ++i) {
    drop.curAdsId = 0;
    EXPECT_FALSE(drop.IsAds());
    drop.curAdsId = 1;
    EXPECT_TRUE(drop.IsAds());
  }
}

TEST_F(AirDrop, ThePositionWrapsAfterTheFifthClaim) {
  drop.curAdsId = 0;
  for (int expected : {1, 2, 3, 4, 0}) {
    drop.NextAdsId();
    EXPECT_EQ(drop.curAdsId, expected);
  }
}

TEST_F(AirDrop, OnlyOddWinStreaksAndEvenFailStreaksToTenBringADrop) {
  struct Case {
    int winTimes, failTimes;
    bool drops;
  } cases[] = {{1, 0, true},   {3, 0, true},  {9, 0, true},  {2, 0, false},  {4, 0, false}, {6, 0, false},
               {11, 0, false}, {0, 1, false}, {0, 3, false}, {0, 11, false}, {0, 2, true},  {0, 10, true}};
  for (const Case& c : cases) {
    LevelManager::Instance().winTimes = c.winTimes;
    LevelManager::Instance().failTimes = c.failTimes;
    // Clears the time of the last drop, so the streak alone decides each case.
    drop.showTime = 0;
    EXPECT_EQ(drop.CheckShow(), c.drops) << c.winTimes << " wins, " << c.failTimes << " losses";
  }
}

TEST_F(AirDrop, NoDropBeforeLevelFiveOrWithinNinetySeconds) {
  ReachLevel(4);
  EXPECT_FALSE(drop.CheckShow());
  ReachLevel(5);
  EXPECT_TRUE(drop.CheckShow());
  // The successful check above started the wait: one second short of the interval is refused, the
  // full interval passes.
  e.clock().Advance(AirDropMananger::kShowInterval - 1);
  EXPECT_FALSE(drop.CheckShow());
  e.clock().Advance(1);
  EXPECT_TRUE(drop.CheckShow());
}

TEST_F(AirDrop, ADropRollsFiftyToNinetyNineSecondsOfGoldAndTellsTheMenu) {
  auto& probe = Probe({"MAIN_VIEW_AIR"});
  drop.StartTimer();
  ASSERT_TRUE(drop.airTimer);
  e.Frames(3);
  EXPECT_EQ(probe.Count("MAIN_VIEW_AIR"), 1);
  EXPECT_FALSE(drop.airTimer);
  // Dividing by the gold per second recovers the rolled seconds; the bounds leave 0.01 for float
  // rounding.
  float seconds = drop.curIncomeCoin / kSecGold;
  EXPECT_GE(seconds, 49.99f);
  EXPECT_LE(seconds, 99.01f);
}

TEST_F(AirDrop, ABattleHoldsAPendingDropAndThePressCancelsIt) {
  auto& probe = Probe({"MAIN_VIEW_AIR"});
  drop.StartTimer();
  drop.PauseTimer();
  e.Frames(10);
  EXPECT_EQ(probe.Count("MAIN_VIEW_AIR"), 0);
  drop.CancelTimer();
  EXPECT_FALSE(drop.airTimer);
  e.Frames(10);
  EXPECT_EQ(probe.Count("MAIN_VIEW_AIR"), 0);
}

// Uses the plain fixture because AirDrop's constructor calls Init(), which would load the
// position.
TEST_F(FeatureFixture, AnAirDropThatHasNotLoadedKeepsTheStoredPosition) {
  GamePrefsHelper::Instance().SetUAVAdsCountId(3);
  AirDropMananger::Instance().SaveDB();
  EXPECT_EQ(GamePrefsHelper::Instance().GetUAVAdsCountId(), 3);
}

}  // namespace
