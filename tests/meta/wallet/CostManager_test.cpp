/*
 * Checks how gold and diamonds are credited, spent and reported. Diamonds are kept as a fractional
 * running total, tempDiamond, whose rounded value becomes the visible balance, so Init must run
 * after the balance is loaded. Spending also writes an analytics table, captured here by a
 * recording sink. Wallet changes refresh the menu, while battle gold is a separate sum that does
 * not.
 */
#include "meta/wallet/CostManager.h"

#include <cmath>

#include "core/data/GameJson.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/meta/EconomyFixture.h"

namespace {

CostManager& Cost() { return CostManager::Instance(); }

class CostManagerTest : public EconomyFixture {
 protected:
  RecordingAnalyzeSink sink;
};

TEST_F(CostManagerTest, InitTakesTheLoadedDiamondsAsTheRunningTotal) {
  GameGlobalData::diamond = 12;
  Cost().Init();
  // The total goes from 12 to 12.4, still shown as 12, and then to 12.6, shown as 13.
  Cost().AddDiamond(0.4);
  EXPECT_EQ(GameGlobalData::diamond, 12);
  Cost().AddDiamond(0.2);
  EXPECT_EQ(GameGlobalData::diamond, 13);
}

TEST_F(CostManagerTest, DiamondSharesClimbInWholeStepsAndEndOnTheReward) {
  struct Case {
    const char* reward;
    int shares;
    double share;
    std::vector<int> firstBalances;
  };
  const Case cases[] = {
      {"7 as 7 x 1.0", 7, 1.0, {1, 2, 3, 4, 5, 6, 7}},
      {"30 as 25 x 1.2", 25, 1.2, {1, 2, 4, 5, 6, 7, 8, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    GameGlobalData::diamond = 0;
    Cost().Init();
    std::vector<int> balances;
    for (int i = 0; i < c.shares; ++i) {
      Cost().AddDiamond(c.share);
      balances.push_back(GameGlobalData::diamond);
    }
    EXPECT_EQ(std::vector<int>(balances.begin(), balances.begin() + static_cast<long>(c.firstBalances.size())),
              c.firstBalances);
    EXPECT_EQ(GameGlobalData::diamond, static_cast<int>(std::lround(c.shares * c.share)));
  }
}

TEST_F(CostManagerTest, HalvesRoundToTheEvenNeighbour) {
  // A tie goes to the even number, so 2.5 gives 2 while 3.5 gives 4. Rounding ties upwards would
  // pay one diamond more at 0.5 and 2.5.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.49, 1}};
  for (const auto& [total, balance] : cases) {
    // The total is cleared before each case, so the credit alone decides the rounding.
    Cost().tempDiamond = 0;
    Cost().AddDiamond(total);
    EXPECT_EQ(GameGlobalData::diamond, balance) << total;
  }
}

TEST_F(CostManagerTest, GoldSpendTakesTheFloorAndReportsTheTruncatedCount) {
  GameGlobalData::gold = 150;
  // The fraction of the price is dropped before paying: 150 - 99 leaves 51, and the reported count
  // is the same 99.
  Cost().CostCoin(99.9f, "upFire");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 51);
  ASSERT_FALSE(sink.tables.empty());
  const auto& table = sink.tables.back();
  EXPECT_EQ(table.name, "CostGold");
  // Negative indices from end() pick the last two columns, so columns placed before them do not
  // affect the test.
  EXPECT_EQ(table.table.end()[-2], (std::pair<std::string, std::string>{"path", "upFire"}));
  EXPECT_EQ(table.table.end()[-1], (std::pair<std::string, std::string>{"num", "99"}));
}

TEST_F(CostManagerTest, DiamondOverspendEndsAtZeroAndTheNextCreditCountsFromThere) {
  GameGlobalData::diamond = 3;
  Cost().Init();
  Cost().CostDiamond(5, "revive");
  EXPECT_EQ(GameGlobalData::diamond, 0);
  // The running total is brought to zero along with the balance. If it stayed at -2, the next
  // credit of 1 would not show.
  EXPECT_EQ(Cost().tempDiamond, 0);
  EXPECT_EQ(sink.tables.back().name, "CostDaimond");
  Cost().AddDiamond(1);
  EXPECT_EQ(GameGlobalData::diamond, 1);
}

TEST_F(CostManagerTest, EveryWalletChangeRefreshesTheMenu) {
  GameGlobalData::gold = 100;
  GameGlobalData::diamond = 10;
  Cost().Init();
  Cost().AddCoin(5);
  Cost().CostCoin(5, "upHp");
  Cost().AddDiamond(1);
  Cost().CostDiamond(1, "buyWeapon");
  EXPECT_EQ(Sent("MAIN_VIEW_REFRESH"), 4);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 100);
  EXPECT_EQ(GameGlobalData::diamond, 10);
}

TEST_F(CostManagerTest, BattleGoldAddsUpUntilReset) {
  Cost().SetBattleGold(12.5);
  Cost().SetBattleGold(7.5);
  EXPECT_DOUBLE_EQ(Cost().GetCurBattleGold(), 20);
  Cost().ResetBattleGold();
  EXPECT_DOUBLE_EQ(Cost().GetCurBattleGold(), 0);
  EXPECT_EQ(Sent("MAIN_VIEW_REFRESH"), 0);
}

TEST_F(CostManagerTest, GoldPerSecondIsAQuarterOfTheLevelsGoldEvery30Seconds) {
  Progress(3, 2);
  GameJson::LvRewardConfigJson = {{1, 10, 0, 0}, {2, 1234, 0, 0}, {3, 5000, 0, 0}};
  // The row with id 2 supplies the gold: 1234 x 0.25 / 30 is about 10.2833.
  EXPECT_FLOAT_EQ(Cost().GetSecGold(), 10.283334f);
}

}  // namespace
