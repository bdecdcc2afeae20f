/*
 * Tests the box manager without screens: reading and writing the shelf as text, parsing rewards,
 * drawing offers, and counting down to an opening. An offer is made by IsRandomOneBox() and then
 * either shelved by AddBox() or paid by GetBoxRewardAds(). A shelved box loses a second with each
 * UpdateOnlineBox() and pays through GetBoxRewardByOpenTime() at zero. The fixture fills the
 * config table and loads an empty shelf before each test.
 */
#include "meta/boxes/OnlineBoxManager.h"

#include <set>

#include "engine/io/KeyValueStore.h"
#include "tests/meta/FeatureFixture.h"

namespace {

OnlineBoxConfigStruct Row(int id, int type, int rate, std::string rewardTime = "1|50") {
  // Every row counts down from 30 seconds and pays "3|5" by video; the opening reward defaults to
  // "1|50".
  return {id, type, 30, std::move(rewardTime), "3|5", rate};
}

class Boxes : public FeatureFixture {
 protected:
  Boxes() {
    // The table has to be filled before Load(), because Init() groups these rows by type.
    GameJson::OnlineBoxConfigJson = {Row(1, 1, 50), Row(2, 2, 100), Row(3, 1, 50)};
    Load("");
  }
  void Load(const std::string& text) {
    engine::KeyValueStore::Default().SetString(OnlineBoxManager::kKey, text);
    boxes.Init();
  }
  // Level 7 opens the boxes; an odd win streak lets an offer through.
  void OpenTheFeature(int winTimes = 1) {
    ReachLevel(7);
    LevelManager::Instance().winTimes = winTimes;
  }
  // Checks until an offer comes, stepping the clock past the wait between offers.
  bool OfferWithin(int checks) {
    for (int i = 0; i < checks; ++i) {
      // Checks before advancing, so on success the clock still stands at the moment of the offer;
      // the test of the wait between offers relies on that.
      if (boxes.IsRandomOneBox()) return true;
      e.clock().Advance(OnlineBoxManager::kOfferInterval);
    }
    return false;
  }

  OnlineBoxManager& boxes = OnlineBoxManager::Instance();
};

TEST_F(Boxes, TheShelfRoundTripsThroughItsText) {
  // A box is written as id, type, seconds left, opening reward and video reward, split by colons,
  // with commas between boxes.
  for (const char* text : {"", "12:1:0:1|50:1|200", "12:1:0:1|50:1|200,4:2:35:3|5~10:2|3"}) {
    Load(text);
    EXPECT_EQ(OnlineBoxManager::ToText(boxes.list), text);
    boxes.SaveDB();
    store.Reopen();
    EXPECT_EQ(engine::KeyValueStore::Default().GetString(OnlineBoxManager::kKey, "<none>"), text);
  }
}

TEST_F(Boxes, ADamagedShelfStartsEmptyWithAWarningNamingTheKey) {
  // In turn: too few fields, an id that is no number, a trailing comma that leaves an empty box,
  // and one field too many. One bad box empties the whole shelf, even beside a good one.
  for (const char* text : {"12:1", "x:1:0:1|50:1|200", "12:1:0:1|50:1|200,", "12:1:0:1|50:1|200:9"}) {
    e.log.Clear();
    Load(text);
    EXPECT_TRUE(boxes.list.empty()) << text;
    EXPECT_TRUE(Warned("OnlineBox")) << text;
  }
}

TEST_F(Boxes, RowsAreGroupedByTypeInTableOrder) {
  ASSERT_EQ(boxes.config.size(), 2u);
  ASSERT_EQ(boxes.config[1].size(), 2u);
  EXPECT_EQ(boxes.config[1][0].OnlineBoxID, 1);
  EXPECT_EQ(boxes.config[1][1].OnlineBoxID, 3);
  EXPECT_EQ(boxes.config[2][0].OnlineBoxID, 2);
}

TEST_F(Boxes, RewardStringsGiveTheirTypeAndCount) {
  struct Case {
    const char* reward;
    // Type 1 is multiplied by the level's gold, so "1|3" gives 3 * 1000 = 3000, while the other
    // types pay the plain number. A range with three parts keeps its type but pays 0.
    int type, num;
  } cases[] = {{"1|3", 1, 3 * kLevelGold}, {"3|7", 3, 7}, {"2|4~5", 2, 4}, {"3|1~2~3", 3, 0}, {"junk", 0, 0},
               {"2|7~7", 2, 7}, {"3|9~4", 3, 9}};  // an empty range pays its min
  for (const Case& c : cases) {
    OnlineBoxReward reward = OnlineBoxManager::OnlineBoxRewardHandler(c.reward);
    EXPECT_EQ(reward.rewardType, c.type) << c.reward;
    EXPECT_EQ(reward.rewardNum, c.num) << c.reward;
  }
  EXPECT_TRUE(Warned("junk"));
}

TEST_F(Boxes, ARangeNeverReachesItsUpperBound) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(OnlineBoxManager::OnlineBoxRewardHandler("2|5~10").rewardNum);
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(Boxes, AWeightedDrawStaysInsideItsWeights) {
  // The result is an index into the weights; with nothing to draw from it falls back to 0.
  EXPECT_EQ(OnlineBoxManager::GetBoxTypeByRandom({0, 0}), 0);
  EXPECT_EQ(OnlineBoxManager::GetBoxTypeByRandom({}), 0);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(OnlineBoxManager::GetBoxTypeByRandom({0, 5, 0}));
  EXPECT_EQ(seen, (std::set<int>{1}));  // a weight of 0 is never drawn
}

TEST_F(Boxes, NoOfferBeforeTheFeatureOpensOrOnAnEvenWinStreak) {
  ReachLevel(6);
  LevelManager::Instance().winTimes = 1;
  EXPECT_FALSE(OfferWithin(30));
  for (int even : {0, 2, 4}) {
    OpenTheFeature(even);
    EXPECT_FALSE(OfferWithin(30)) << even;
  }
  EXPECT_FALSE(boxes.CanShowBoxView());
}

TEST_F(Boxes, AnOfferWaitsAHundredSecondsForTheNext) {
  OpenTheFeature();
  ASSERT_TRUE(OfferWithin(30));
  EXPECT_TRUE(boxes.CanShowBoxView());
  e.clock().Advance(OnlineBoxManager::kOfferInterval - 1);
  // The clock stands still in this loop, so all thirty checks fall one second before the wait
  // ends.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(boxes.IsRandomOneBox());
}

TEST_F(Boxes, ARareBoxOnTheShelfMakesEveryOfferCommon) {
  OpenTheFeature();
  Load("2:2:30:1|50:3|5");
  for (int offers = 0; offers < 20;) {
    if (!OfferWithin(30)) break;
    ++offers;
    boxes.AddBox();  // the shelf is full: nothing is added
    EXPECT_EQ(boxes.list.size(), 1u);
    ASSERT_TRUE(boxes.CanShowBoxView());
    // Paying the reward uses up the offer, so the next round has to draw a new one.
    OnlineBoxReward reward = boxes.GetBoxRewardAds();
    EXPECT_EQ(reward.rewardType, 3);  // rows of type 1 pay "3|5" by video
  }
}

TEST_F(Boxes, GivingUpShelvesOneBoxOfTheOfferedType) {
  EXPECT_FALSE(boxes.AddBox());  // no offer
  OpenTheFeature();
  ASSERT_TRUE(OfferWithin(30));
  ASSERT_TRUE(boxes.AddBox());
  ASSERT_EQ(boxes.list.size(), 1u);
  // The 30 comes from the table row: a shelved box starts with its full countdown.
  EXPECT_EQ(boxes.list[0].GetRemainderTime(), 30);
  EXPECT_FALSE(boxes.AddBox());
}

TEST_F(Boxes, AStoredEndedBoxOpensAndPaysItsOpeningReward) {
  Load("12:1:0:1|50:1|200");
  EXPECT_TRUE(boxes.CheckCanOpenBox());
  OnlineBoxReward reward = boxes.GetBoxRewardByOpenTime(0);
  EXPECT_EQ(reward.rewardType, 1);
  // 50 * 1000 = 50000 gold, from the opening reward "1|50" and not the video's "1|200".
  EXPECT_EQ(reward.rewardNum, 50 * kLevelGold);
  EXPECT_TRUE(boxes.list.empty());
  EXPECT_EQ(boxes.GetBoxRewardByOpenTime(0).rewardType, 0);  // nothing left to open
}

TEST_F(Boxes, TheCountdownStopsAtZero) {
  Load("12:1:2:1|50:1|200");
  // Four ticks on two seconds: 2, 1, 0, and then two more that must not go below zero.
  for (int second = 0; second < 4; ++second) boxes.UpdateOnlineBox();
  EXPECT_EQ(boxes.list[0].GetRemainderTime(), 0);
  EXPECT_TRUE(OnlineBoxManager::IsOpenTime(boxes.list[0]));
}

// Uses the plain fixture because the Boxes constructor calls Init(); saving before that must not
// replace the stored text with an empty shelf.
TEST_F(FeatureFixture, AShelfThatHasNotLoadedKeepsTheStoredBoxes) {
  engine::KeyValueStore::Default().SetString(OnlineBoxManager::kKey, "12:1:0:1|50:1|200");
  OnlineBoxManager::Instance().SaveDB();
  EXPECT_EQ(engine::KeyValueStore::Default().GetString(OnlineBoxManager::kKey, ""), "12:1:0:1|50:1|200");
}

}  // namespace
