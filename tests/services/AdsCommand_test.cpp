/*
 * Sends Video_Close notifications through the facade and checks two singletons afterwards: the ad
 * counters, and the interstitial timestamp that a watched video moves to the present.
 */
#include "services/AdsCommand.h"

#include "core/framework/GameUtils.h"
#include "core/mvc/ApplicationFacade.h"
#include "services/AnalyzeBaseData.h"
#include "services/InterstitialAdSManager.h"
#include "tests/services/PacingFixture.h"

namespace {

using AdsCommandTest = PacingFixture;

TEST_F(AdsCommandTest, VideoCloseWhoseSecondItemIsTrueRestartsTheClockAndCountsTheVideo) {
  struct Case {
    std::vector<engine::Value> bodys;
    bool counts;
  };
  const Case cases[] = {
      {{"reward_revive", true}, true},
      {{"reward_revive", 1}, true},
      {{"reward_revive", false}, false},
      {{"reward_revive"}, false},
      {{}, false},
  };
  // A stale value that the current time cannot equal, so the last check proves the clock was
  // moved.
  InterstitialAdSManager::Instance().timestamp = 1;
  int counted = 0;
  for (const Case& c : cases) {
    ApplicationFacade::Instance().SendNotification("Video_Close", c.bodys);
    // Running total over the rows: 1, 2, 2, 2, 2, because a false or absent second item must leave
    // both counters alone.
    counted += c.counts ? 1 : 0;
    EXPECT_EQ(AnalyzeBaseData::Instance().totalAds, counted) << c.bodys.size();
    EXPECT_EQ(AnalyzeBaseData::Instance().todayTotalAds, counted);
  }
  EXPECT_EQ(InterstitialAdSManager::Instance().timestamp, GameUtils::GetCurrentTime());
}

TEST_F(AdsCommandTest, WithoutATrueItemTheClockStays) {
  InterstitialAdSManager::Instance().timestamp = 1;
  ApplicationFacade::Instance().SendNotification("Video_Close", std::vector<engine::Value>{"reward_revive", false});
  EXPECT_EQ(InterstitialAdSManager::Instance().timestamp, 1);
}

}  // namespace
