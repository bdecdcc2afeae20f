/*
 * Drives the ad wrapper against the fixture's native side, from Init and its first requests
 * through loading to a reward that leads to a new request.
 */
#include "services/DuoDuoSDK.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(ServicesFixture, DuoDuoRequestsItsUnitsByNumberAndRequestsARewardedOneAgain) {
  auto args = std::make_shared<MerrowGames::AdArgs>();
  args->VideoIDs = {"11", "not-a-number"};
  Strings events;
  args->VideoEvent->OnReward = [&](const std::string& id, const std::string&, float) {
    events.push_back("reward:" + id);
  };
  args->VideoEvent->OnClose = [&](const std::string& id) { events.push_back("close:" + id); };
  MerrowGames::DuoDuoSDK sdk;
  EXPECT_FALSE(sdk.IsLoad("11"));  // no activity yet
  bool started = false;
  sdk.Init(args, [&](bool ok, const std::string&) { started = ok; });
  EXPECT_TRUE(started);
  // Two ids were given but only "11" is a number, so one request goes out and the other id ends in
  // a warning.
  EXPECT_EQ(native.CallCount("request"), 1);
  EXPECT_TRUE(e.log.Contains("the unit id \"not-a-number\" is not a number", engine::LogLevel::Warning));
  e.Run(1.0f);
  EXPECT_TRUE(sdk.IsLoad("11"));

  sdk.onAdRewarded("11");
  // One reward callback yields both events, reward before close, and the new request raises the
  // count from 1 to 2.
  EXPECT_EQ(events, (Strings{"reward:11", "close:11"}));
  EXPECT_EQ(native.CallCount("request"), 2);
  EXPECT_EQ(sdk.CallAndroidMethod<bool>("isLoadedAD", 11), true);
}

}  // namespace
