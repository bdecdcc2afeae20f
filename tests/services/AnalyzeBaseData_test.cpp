/*
 * Covers the statistics singleton from both sides: lifetime totals that Init reads from the store
 * and that are back there after SaveDB, and battle figures that StartBattle clears. Calls within a
 * test build on each other, so their order matters.
 */
#include "services/AnalyzeBaseData.h"

#include <gtest/gtest.h>

#include "tests/core/StoreFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

AnalyzeBaseData& Data() { return AnalyzeBaseData::Instance(); }

TEST(AnalyzeBaseData, StoredTotalsAreReadAndWrittenUnderTheirKeys) {
  EngineFixture e;
  StoreFixture store;
  store.store().SetInt("careFailTimes", 3);
  store.store().SetInt("careWinTimes", 1);
  store.store().SetInt("totalAds", 40);
  store.store().SetInt("totalIntAds", 6);

  // Has to follow the store set-up, as it copies the stored numbers into the fields.
  Data().Init();
  EXPECT_EQ(Data().failTimesToCare, 3);
  EXPECT_EQ(Data().winTimesToCare, 1);
  EXPECT_EQ(Data().totalAds, 40);
  EXPECT_EQ(Data().totalIntAds, 6);

  Data().AddTotalAds();
  Data().AddTotalIntAds();
  Data().SetCareWinTimes(false);
  Data().SaveDB();
  EXPECT_EQ(store.store().GetInt("totalAds", 0), 41);
  EXPECT_EQ(store.store().GetInt("totalIntAds", 0), 7);
  EXPECT_EQ(store.store().GetInt("careWinTimes", -1), 0);
  // The day's counters rise with the lifetime ones but start from 0 here, not from the stored 40
  // and 6.
  EXPECT_EQ(Data().todayTotalAds, 1);
  EXPECT_EQ(Data().todayTotalIntAds, 1);
}

TEST(AnalyzeBaseData, FreshInstallReadsZeros) {
  EngineFixture e;
  StoreFixture store;
  Data().Init();
  EXPECT_EQ(Data().failTimesToCare + Data().winTimesToCare + Data().totalAds + Data().totalIntAds, 0);
}

TEST(AnalyzeBaseData, StartBattleOpensFreshFiguresAndCountsTheBattle) {
  EngineFixture e;
  Data().AddRunTimes();
  Data().AddReloadTimes();
  Data().AddExchangeTimes();
  Data().SetRevive(2);
  Data().AddCurKillEnemys();
  Data().AddBattleHurt(3, 50);  // a battle left through the pause screen

  Data().StartBattle(12, 0);

  EXPECT_EQ(Data().runTimes + Data().reloadTimes + Data().exchangeTimes + Data().reviveType + Data().curKillEnemys, 0);
  EXPECT_EQ(Data().totalEnemys, 12);
  EXPECT_EQ(Data().battleTimes, 1);
  EXPECT_TRUE(Data().hurtDic.empty());
  EXPECT_EQ(Data().GetMaxHurtEnemy(), 0);
  EXPECT_EQ(Data().battleTime, 1'700'000'000);
}

TEST(AnalyzeBaseData, KillRateIsAWholePercentAndZeroWithoutPlannedEnemies) {
  struct Case {
    int planned;
    int killed;
    int rate;
  };
  // 5 of 7 is 71.43 percent and gives 71; 1 of 3 gives 33. With nothing planned, two kills still
  // give 0, so the division by zero is avoided.
  for (Case c : {Case{0, 0, 0}, Case{0, 2, 0}, Case{3, 1, 33}, Case{3, 3, 100}, Case{7, 5, 71}}) {
    Data().StartBattle(c.planned, 0);
    for (int i = 0; i < c.killed; ++i) Data().AddCurKillEnemys();
    EXPECT_EQ(Data().GetKillRate(), c.rate) << c.planned << " " << c.killed;
  }
}

// Damage adds up per kind: kind 4 reaches 10 + 20 = 30, ties with 7 and stays the answer. One more
// point puts 7 at 31 and ahead. Ending the battle empties the figures, which reads as 0.
TEST(AnalyzeBaseData, LargestDamageKeepsTheEarlierKindOnATie) {
  Data().AddBattleHurt(4, 10);
  Data().AddBattleHurt(7, 30);
  Data().AddBattleHurt(4, 20);
  EXPECT_EQ(Data().GetMaxHurtEnemy(), 4);
  Data().AddBattleHurt(7, 1);
  EXPECT_EQ(Data().GetMaxHurtEnemy(), 7);

  Data().EndBattle(false);
  EXPECT_EQ(Data().GetMaxHurtEnemy(), 0);
}

TEST(AnalyzeBaseData, CareCountsAddUpAndResetOnFalse) {
  // Reaching 3 needs the field to be 0 on entry; true adds one, false sets it back to zero.
  for (int i = 0; i < 3; ++i) Data().SetCareFailTimes(true);
  EXPECT_EQ(Data().failTimesToCare, 3);
  Data().SetCareFailTimes(false);
  EXPECT_EQ(Data().failTimesToCare, 0);
  Data().SetCareWinTimes(true);
  EXPECT_EQ(Data().winTimesToCare, 1);
}

}  // namespace
