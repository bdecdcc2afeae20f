/*
 * Plays two simulated ad networks through the Java bridge, from initialisation to the close of an
 * ad. A test hands a listener to ADSDKInit, asks for a load, lets frames run and then shows the
 * ad; the networks report back by calling the listener from later frames. What a placement does
 * can be scripted in the settings of SimulatedNative. Most checks compare the whole list of
 * reports, so their order matters as much as their content.
 */
#include "engine/platform/SimulatedDormantAds.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/AndroidJavaProxy.h"
#include "engine/platform/SimulatedNative.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using Strings = std::vector<std::string>;

// Records every report of the network, as "method type id" and the frame.
class Listener : public AndroidJavaProxy {
 public:
  Listener() : AndroidJavaProxy("com.toutiao.ads.RequestCallback") {
    Implement("onAdInitSuccess", [this] { Add("init"); });
    for (const char* method : {"onAdLoadFinish", "onAdClose", "onError"}) {
      // Captures method by value: the loop variable is gone when Java calls, while the literal it
      // points to lives on.
      Implement(method,
                [this, method](std::string type, std::string id) { Add(std::string(method) + " " + type + " " + id); });
    }
    // These reports carry only the type of ad. A proxy matches the whole argument list, so they
    // cannot share the two-text function above.
    for (const char* method : {"onAdShow", "onSkippedVideo"}) {
      Implement(method, [this, method](std::string type) { Add(std::string(method) + " " + type); });
    }
  }
  void Add(std::string event) {
    events.push_back(std::move(event));
    frames.push_back(Time::frameCount);
  }
  Strings events;
  std::vector<int> frames;
};

class SimulatedDormantAdsTest : public ::testing::Test {
 protected:
  // Must come before native, so that the engine is there when the simulation is built and is still
  // there when it is torn down.
  EngineFixture e;
  SimulatedNative native;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  AndroidJavaClass reward{"com.toutiao.ads.TouTiaoRewardAdManager"};
};

TEST_F(SimulatedDormantAdsTest, TouTiaoInitialisesLoadsShowsAndCloses) {
  AndroidJavaClass("com.toutiao.ads.TTAdManagerHolder").CallStatic("ADSDKInit", listener, "key", "");
  // The answer never comes inside the call itself; the listener hears of it once frames have run.
  EXPECT_TRUE(listener->events.empty());
  e.Run(0.5f);
  reward.CallStatic("LoadAd", "reward_revive");
  // The load has been asked for but not yet answered.
  EXPECT_FALSE(reward.CallStatic<bool>("TouTiaoIsReady"));
  e.Run(0.5f);
  EXPECT_TRUE(reward.CallStatic<bool>("TouTiaoIsReady"));
  reward.CallStatic("ShowAd");
  EXPECT_FALSE(reward.CallStatic<bool>("TouTiaoIsReady"));  // played once per load
  // Nothing is loaded any more, so this one fails while the first ad is still playing; its error
  // therefore stands before the first ad's onAdClose.
  reward.CallStatic("ShowAd");
  e.Run(1.0f);
  EXPECT_EQ(listener->events, (Strings{"init", "onAdLoadFinish Reward reward_revive", "onAdShow Reward",
                                       "onError Reward ad not loaded", "onAdClose Reward reward_revive"}));
}

TEST_F(SimulatedDormantAdsTest, ScriptedFailuresAndSkippedVideosReachTheListener) {
  AndroidJavaClass("com.toutiao.ads.TTAdManagerHolder").CallStatic("ADSDKInit", listener, "key", "");
  // Scripted before the loads below, which follow this outcome.
  native.settings().placements["broken"].outcome = AdOutcome::Failed;
  native.settings().placements["skipped"].rewarded = false;
  // Asked before the report of the initialisation has arrived: having called ADSDKInit is enough
  // for a load to be accepted.
  reward.CallStatic("LoadAd", "broken");
  reward.CallStatic("LoadAd", "skipped");
  e.Run(0.5f);
  // ShowAd names no placement. The load of "broken" failed, so the ad that plays is "skipped".
  reward.CallStatic("ShowAd");
  e.Run(1.0f);
  // An ad without a reward reports onSkippedVideo between its show and its close.
  EXPECT_EQ(listener->events, (Strings{"init", "onError Reward no fill", "onAdLoadFinish Reward skipped",
                                       "onAdShow Reward", "onSkippedVideo Reward", "onAdClose Reward skipped"}));
}

TEST_F(SimulatedDormantAdsTest, DuoDuoWorksOnTheActivityByUnitNumber) {
  // This network is reached through instance methods of the activity object, not through static
  // methods of a class.
  auto activity = AndroidJavaClass(SimulatedNative::kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  activity.Call("ADSDKInit", listener);
  activity.Call("request", 3);
  e.Run(0.5f);
  EXPECT_TRUE(activity.Call<bool>("isLoadedAD", 3));
  // Readiness is kept per unit: loading 3 says nothing about 4.
  EXPECT_FALSE(activity.Call<bool>("isLoadedAD", 4));
  activity.Call("ShowAD", 3);
  e.Run(1.0f);
  // The unit goes in as an int and comes back to the listener as the text "3".
  EXPECT_EQ(listener->events, (Strings{"init", "onAdLoadFinish Reward 3", "onAdShow Reward", "onAdClose Reward 3"}));
}

TEST_F(SimulatedDormantAdsTest, LoadsBeforeInitialisationAreLoggedAndDropped) {
  // ADSDKInit was not called, so the load is dropped, not held back: running frames afterwards
  // does not make it ready.
  reward.CallStatic("LoadAd", "reward_revive");
  e.Run(0.5f);
  EXPECT_FALSE(reward.CallStatic<bool>("TouTiaoIsReady"));
  EXPECT_TRUE(e.log.Contains("TouTiao asked to load reward_revive before its initialisation", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
