/*
 * Makes the TouTiaoSDK network through AdManager, with one video, one interstitial and one banner
 * unit, and turns each listener callback into a line of text in events. Ad results arrive while
 * frames run, so a test acts, runs a second and compares the whole list, order included. Native
 * call counts show how often ads were loaded or shown.
 */
#include "services/TouTiaoSDK.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AdManager.h"
#include "services/ServicesFixture.h"

namespace {

using MerrowGames::AdManager;
using Strings = std::vector<std::string>;

// The dormant network made as AdManager would make it, with its listeners written down.
class TouTiaoSDKTest : public ServicesFixture {
 protected:
  // InitSdk comes first, then the ids and listeners, and CreateSDK last, so the network finds them
  // filled in when it starts.
  TouTiaoSDKTest() {
    AdManager& ads = AdManager::Instance();
    ads.InitSdk("appkey", "", "", "");
    auto& args = *ads.adArgs();
    args.VideoIDs = {"901"};
    args.InterstitialIDs = {"902"};
    args.BannerIDs = {"903"};
    // Load, close and error are shared by the three kinds; reward and closeVideo below are set on
    // the video listener alone.
    for (auto* listener : {args.VideoEvent.get(), args.InterstitialEvent.get(), args.BannerEvent.get()}) {
      listener->OnLoad = [this](const std::string& id) { events.push_back("load:" + id); };
      listener->OnClose = [this](const std::string& id) { events.push_back("close:" + id); };
      listener->OnError = [this](const std::string& id, const std::string& msg) {
        events.push_back("error:" + id + ":" + msg);
      };
    }
    args.VideoEvent->OnReward = [this](const std::string& id, const std::string&, float) {
      events.push_back("reward:" + id);
    };
    args.VideoEvent->OnCloseVideo = [this](const std::string& id, bool isReward) {
      events.push_back("closeVideo:" + id + (isReward ? ":true" : ":false"));
    };
    ads.CreateSDK(AdManager::TYPE_TOUTIAO_SDK, [this](bool ok, const std::string&) { started = ok; });
    // The cast is unchecked and relies on the type constant passed to CreateSDK just above.
    sdk = static_cast<MerrowGames::TouTiaoSDK*>(ads.advertisement());
  }

  MerrowGames::TouTiaoSDK* sdk = nullptr;
  bool started = false;
  Strings events;
};

TEST_F(TouTiaoSDKTest, InitAnswersAtOnceThenLoadsEveryRegisteredUnit) {
  // No frame has run yet, so the start callback was called within CreateSDK.
  EXPECT_TRUE(started);
  EXPECT_EQ(native.LastCall("ADSDKInit")->args[1], engine::JavaValue("appkey"));
  e.Run(1.0f);
  EXPECT_EQ(sdk->VideoIdList, Strings{"901"});
  EXPECT_EQ(events, (Strings{"load:901", "load:902", "load:903"}));
  EXPECT_TRUE(sdk->IsLoad("901"));
  EXPECT_TRUE(sdk->IsLoad("903"));
  EXPECT_FALSE(sdk->IsLoad("999"));
}

TEST_F(TouTiaoSDKTest, AClosedVideoRewardsClosesAndReportsWatched) {
  e.Run(1.0f);
  // Drops the three load lines so that the comparison sees only what showing the video causes.
  events.clear();
  sdk->ShowVideo("901", "reward_signin");
  e.Run(1.0f);
  EXPECT_EQ(events, (Strings{"reward:901", "close:901", "closeVideo:901:true"}));
  EXPECT_FALSE(sdk->IsLoad("901"));  // played: asked to load again
  // Three first loads, one per unit, plus the reload of 901 after it played.
  EXPECT_EQ(native.CallCount("LoadAd"), 4);
}

TEST_F(TouTiaoSDKTest, ABannerAskedForBeforeItLoadedShowsOnceItLoads) {
  // No frame has run, so the banner is not loaded: the call logs an error and sets
  // isFailShowBanner, and the later load shows the banner and clears the flag.
  sdk->ShowBanner("903", "");
  EXPECT_TRUE(e.log.Contains("请先加载广告", engine::LogLevel::Error));
  EXPECT_TRUE(sdk->isFailShowBanner);
  e.Run(1.0f);
  EXPECT_TRUE(sdk->isLoadBannerAd);
  EXPECT_FALSE(sdk->isFailShowBanner);
  EXPECT_EQ(native.CallCount("ShowAd"), 1);
}

TEST_F(TouTiaoSDKTest, ErrorsReachTheListenerOfTheirKindWithItsFirstUnit) {
  // Changing the outcome after the constructor is early enough, because the results come in the
  // frames that follow.
  native.settings().ads.outcome = engine::AdOutcome::Failed;
  e.Run(1.0f);
  EXPECT_EQ(events, (Strings{"error:901:no fill", "error:902:no fill", "error:903:no fill"}));
}

}  // namespace
