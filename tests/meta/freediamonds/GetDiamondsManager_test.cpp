/*
 * Tests the daily free-diamond offer, whose only stored state is the number of videos watched
 * today. That count decides the payout, the progress and whether an offer is left; it grows with
 * SetCurAdsCount, reaches the store on Save and returns to zero with DayReset.
 */
#include "meta/freediamonds/GetDiamondsManager.h"

#include "tests/meta/EconomyFixture.h"

namespace {

GetDiamondsManager& Free() { return GetDiamondsManager::Instance(); }

using GetDiamondsManagerTest = EconomyFixture;

TEST_F(GetDiamondsManagerTest, EachVideoOfTheDayPaysMoreAndTheSixthDouble) {
  Free().Init();
  // One row per number of videos already watched, from 0 to 5; the last pays twice the 13 before
  // it.
  const struct {
    int pays;
    bool max, offered;
  } stages[] = {{5, false, true},  {6, false, true},  {8, false, true},
                {10, false, true}, {13, false, true}, {26, true, true}};
  for (const auto& stage : stages) {
    int watched = Free().GetCurAdsCount();
    EXPECT_EQ(Free().GetCurDiamond(), stage.pays) << watched << " watched";
    EXPECT_EQ(Free().IsMax(), stage.max) << watched << " watched";
    EXPECT_EQ(Free().IsClaimMax(), stage.offered) << watched << " watched";
    // Progress is full after five videos, when the doubled sixth is still on offer.
    EXPECT_FLOAT_EQ(Free().GetProgress(), static_cast<float>(watched) / 5);
    Free().SetCurAdsCount();
  }
  EXPECT_FALSE(Free().IsClaimMax());  // the sixth is the day's last
}

TEST_F(GetDiamondsManagerTest, TheCountIsKeptAtSaveAndTheDailyResetWritesZeroAtOnce) {
  store.store().SetInt("showAdsCount", 4);
  Free().Save();  // not loaded yet: the stored count stays
  EXPECT_EQ(store.store().GetInt("showAdsCount"), 4);

  Free().Init();
  // Four videos watched puts the player on the fifth stage.
  EXPECT_EQ(Free().GetCurDiamond(), 13);
  Free().SetCurAdsCount();
  Free().Save();
  EXPECT_EQ(store.store().GetInt("showAdsCount"), 5);

  Free().DayReset();
  EXPECT_EQ(Free().GetCurAdsCount(), 0);
  // No Save came in between, so DayReset itself wrote the zero over the stored 5.
  EXPECT_EQ(store.store().GetInt("showAdsCount"), 0);
  EXPECT_EQ(Free().GetCurDiamond(), 5);
}

TEST_F(GetDiamondsManagerTest, ADamagedCountReadsZeroWithAWarning) {
  for (auto arrange : std::vector<std::function<void(engine::KeyValueStore&)>>{
           [](auto& s) { s.SetString("showAdsCount", "x"); }, [](auto& s) { s.SetInt("showAdsCount", -3); }}) {
    tables.log.Clear();
    arrange(store.store());
    Free().Init();
    EXPECT_EQ(Free().GetCurAdsCount(), 0);
    EXPECT_TRUE(tables.log.Contains("showAdsCount", engine::LogLevel::Warning));
  }
}

}  // namespace
