/*
 * These tests check the bank's own rules without its screen: the range of a roll, the cap of 250,
 * the buying limit of 150, and what is saved and loaded. Most set the public fields directly to
 * reach an exact state, then call one method and read the fields, the notification or the log. The
 * manager is a singleton, so the fixture reloads it from the fresh store before each of its tests.
 */
#include "meta/piggybank/StorageDiamondManager.h"

#include <set>

#include "core/data/GamePrefsHelper.h"
#include "tests/meta/FeatureFixture.h"

namespace {

class PiggyBank : public FeatureFixture {
 protected:
  // The fresh store reads an empty bank; the roll is not stored.
  PiggyBank() {
    bank.InitToTalDiamond();
    // Loading does not touch the roll, so it is cleared by hand.
    bank.curRandom = 0;
  }
  StorageDiamondManager& bank = StorageDiamondManager::Instance();
};

TEST_F(PiggyBank, ARollIsFiveToNineAndKept) {
  // A set drops repeats, so after 300 rolls it shows both that each value from 5 to 9 turns up and
  // that nothing outside them does.
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    int roll = bank.RandomDiamond();
    EXPECT_EQ(roll, bank.curRandom);
    seen.insert(roll);
  }
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(PiggyBank, AddingStopsAtTheMaximum) {
  struct Case {
    int total, added, expected;
  } cases[] = {{245, 9, 250}, {0, 5, 5}, {250, 1, 250}, {149, 1, 150}};
  // The first case would reach 254 and is cut to 250, and a full bank stays at 250. The other two
  // stay under the cap and add up plainly.
  for (const Case& c : cases) {
    bank.TotalDiamond = c.total;
    bank.AddTotalDiamond(c.added);
    EXPECT_EQ(bank.TotalDiamond, c.expected) << c.total << " + " << c.added;
  }
}

TEST_F(PiggyBank, PaysOutOnlyFromTheLimitAndEmptiesTheBank) {
  auto& probe = Probe({"DIAMOND_UPDATE_ANIM"});
  bank.TotalDiamond = 149;
  // A count other than zero is needed here, so that the zero at the end proves that the payout
  // cleared it.
  bank.vedioCount = 4;
  EXPECT_FALSE(bank.IsCanBuy());
  // At 149, one short of the limit, the call is refused: no notification goes out and the diamonds
  // stay.
  bank.BuyAndClean({1, 2, 3});
  EXPECT_EQ(probe.Count("DIAMOND_UPDATE_ANIM"), 0);
  EXPECT_EQ(bank.TotalDiamond, 149);

  bank.TotalDiamond = 150;
  EXPECT_TRUE(bank.IsCanBuy());
  EXPECT_TRUE(bank.IsFirstTips());
  bank.BuyAndClean({1, 2, 3});
  engine::Value bodys = LastBodys("DIAMOND_UPDATE_ANIM");
  ASSERT_EQ(bodys.Size(), 3u);
  EXPECT_EQ(bodys[0].AsInt(), 150);
  EXPECT_EQ(bodys[1].AsVec3(), glm::vec3(1, 2, 3));
  EXPECT_EQ(bodys[2].AsString(), "BuyDiamond");
  EXPECT_EQ(bank.TotalDiamond, 0);
  EXPECT_EQ(bank.vedioCount, 0);
}

TEST_F(PiggyBank, ProgressIsAShareOfTheMaximum) {
  bank.TotalDiamond = 125;
  EXPECT_FLOAT_EQ(bank.GetProcess(), 0.5f);
  bank.TotalDiamond = 250;
  EXPECT_FLOAT_EQ(bank.GetProcess(), 1.0f);
  EXPECT_TRUE(bank.IsMaxCount());
}

TEST_F(PiggyBank, TheBankAndTheVideoCountSurviveARestart) {
  bank.TotalDiamond = 180;
  bank.vedioCount = 7;
  bank.SetIsFirstTips();
  // This one call has to save the video count along with the diamonds, as nothing else here stores
  // it.
  bank.SetTotalDiamond();
  store.Reopen();
  // The singleton keeps its fields when the store is reopened, so they are wiped first. The values
  // checked below can then only come from the load.
  bank.TotalDiamond = bank.vedioCount = 0;
  bank.isFirstTips = false;
  bank.InitToTalDiamond();
  EXPECT_EQ(bank.TotalDiamond, 180);
  EXPECT_EQ(bank.vedioCount, 7);
  EXPECT_TRUE(bank.isFirstTips);
  // The field records that the tip was already given, so the method answers false even though 180
  // is over the limit.
  EXPECT_FALSE(bank.IsFirstTips());
}

TEST_F(PiggyBank, StoredCountsOutsideTheBankAreBroughtIntoRange) {
  struct Case {
    int storedDiamonds, storedVideos, diamonds, videos;
  } cases[] = {{300, 12, 250, 10}, {-4, -1, 0, 0}, {200, 3, 200, 3}};
  for (const Case& c : cases) {
    GamePrefsHelper::Instance().SetStorageDiamond(c.storedDiamonds);
    GamePrefsHelper::Instance().SetStorageVideoCount(c.storedVideos);
    // Warnings from the previous case would otherwise satisfy the checks below.
    e.log.Clear();
    bank.InitToTalDiamond();
    EXPECT_EQ(bank.TotalDiamond, c.diamonds);
    EXPECT_EQ(bank.vedioCount, c.videos);
    // A warning is expected exactly when the load had to change the value: 300 becomes 250 with
    // one, 200 stays 200 without.
    EXPECT_EQ(Warned("TotalStorageDiamond"), c.storedDiamonds != c.diamonds);
    EXPECT_EQ(Warned("StorageVideoCount"), c.storedVideos != c.videos);
  }
}

// Runs in a process of its own (one per test case), so the bank has not loaded yet.
TEST_F(FeatureFixture, APiggyBankThatHasNotLoadedKeepsTheStoredBank) {
  // The value goes in through the preferences, past the manager, which has nothing of its own
  // loaded and must not save over it.
  GamePrefsHelper::Instance().SetStorageDiamond(210);
  StorageDiamondManager::Instance().SetTotalDiamond();
  EXPECT_EQ(GamePrefsHelper::Instance().GetStorageDiamond(), 210);
  EXPECT_TRUE(Warned("StorageDiamondManager"));
}

}  // namespace
