/*
 * Runs the live SDK backend against the simulated native layer and checks its start-up chain, its
 * handling of ad reports and the watchdogs that step in when reports stay away. Listeners write
 * outcomes as text into events, and the start-up result goes into answers, so comparing whole
 * lists also catches wrong order and duplicates. Tests that show ads call Started first, then step
 * frames; an open ad holds the time scale at 0 and the sound paused until it ends.
 */
#include "services/OstrerSDK.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app/TimeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/platform/NativeMessages.h"
#include "services/AndroidSDKBridge.h"
#include "services/ServicesFixture.h"

namespace {

using MerrowGames::AdArgs;
using MerrowGames::OstrerSDK;
using Strings = std::vector<std::string>;

// The live backend on the simulated layer, with the events of its listeners written down.
class OstrerSDKTest : public ServicesFixture {
 protected:
  OstrerSDKTest() {
    CreateReceiver();
    args->VideoEvent->OnReward = [this](const std::string& id, const std::string& type, float) {
      events.push_back("reward:" + id + ":" + type);
    };
    args->VideoEvent->OnCloseVideo = [this](const std::string& id, bool isReward) {
      events.push_back("closeVideo:" + id + (isReward ? ":true" : ":false"));
    };
    args->InterstitialEvent->OnClose = [this](const std::string& id) { events.push_back("close:" + id); };
  }

  // The answer is appended, so a start that answered twice would leave two entries. "true:" is
  // success with an empty message.
  void Init() {
    sdk->Init(args, [this](bool result, const std::string& message) {
      answers.push_back(std::string(result ? "true" : "false") + ":" + message);
    });
  }
  void Started() {
    Init();
    e.Run(1.0f);
    ASSERT_EQ(answers, Strings{"true:"});
  }
  // Time scale and sound after each frame, each change written once ("1 on", "0 paused").
  Strings RunWatchingTime(float seconds) {
    Strings states;
    // 60 frames make a second, so 2.0 runs 120. The first frame's state is written in any case,
    // which is why a watch begun during an open ad starts with "0 paused".
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      e.Frame();
      std::string state = std::to_string(static_cast<int>(engine::Time::timeScale)) +
                          (engine::AudioListener::pause ? " paused" : " on");
      if (states.empty() || states.back() != state) states.push_back(state);
    }
    return states;
  }

  std::shared_ptr<AdArgs> args = std::make_shared<AdArgs>();
  std::unique_ptr<OstrerSDK> sdk = std::make_unique<OstrerSDK>();
  Strings answers;
  Strings events;
};

TEST_F(OstrerSDKTest, StartUpRunsReadyInitClockLoginAndRoleInOrderThenAnswersOnce) {
  Init();
  // Steps single frames to check that the clock is not yet synchronised on any frame before the
  // login is asked. The 2 s limit ends the loop if no login comes.
  while (native.CallCount("login") == 0 && engine::Time::unscaledTime < 2) {
    EXPECT_FALSE(TimeManager::Instance().IsSuccessSync);
    e.Frame();
  }
  EXPECT_TRUE(TimeManager::Instance().IsSuccessSync);  // the clock starts before the login is asked
  e.Run(1.0f);

  EXPECT_EQ(Calls({"isEnableLog", "onGameReady", "init", "login", "onCreateRoleSuc", "onLoginServerSuc"}),
            (Strings{"isEnableLog", "onGameReady", "init", "login", "onCreateRoleSuc", "onLoginServerSuc"}));
  EXPECT_EQ(answers, Strings{"true:"});
  // ordered_json keeps keys in the order they were written. Plain json sorts them, which would put
  // guildId before serverId and break the check on the first key.
  const nlohmann::ordered_json role =
      nlohmann::ordered_json::parse(native.LastCall("onCreateRoleSuc")->args[0].AsString());
  EXPECT_EQ(role["roleId"], "guest-1001");
  EXPECT_EQ(role["platformUId"], "guest-1001");
  EXPECT_EQ(role["roleLevel"], 1);
  EXPECT_EQ(role["serverId"], "1");
  EXPECT_EQ(role["guildId"], "guaa");
  EXPECT_GT(role["loginTime"].get<std::int64_t>(), 0);
  EXPECT_EQ(role.begin().key(), "serverId");
  EXPECT_TRUE(e.log.Contains("[native] 游戏调用SdkInit结果True"));
  EXPECT_TRUE(e.log.Contains("[native] userId:guest-1001"));
}

TEST_F(OstrerSDKTest, AFailedInitAnswersFalseWithoutClockOrLogin) {
  native.settings().init = engine::NativeAnswer::Fail;
  Init();
  e.Run(2.0f);
  EXPECT_EQ(answers, Strings{"false:"});
  EXPECT_EQ(native.CallCount("login"), 0);
  EXPECT_FALSE(TimeManager::Instance().IsSuccessSync);
  EXPECT_TRUE(e.log.Contains("SDK初始化失败", engine::LogLevel::Error));
}

// The start-up answer tells of the SDK's init, not of the login: a refused login leaves the role
// unreported and its reason in the log.
TEST_F(OstrerSDKTest, AFailedLoginStillReportsTheStart) {
  native.settings().login = engine::NativeAnswer::Fail;
  Init();
  e.Run(2.0f);
  EXPECT_EQ(answers, Strings{"true:"});
  EXPECT_EQ(native.CallCount("onCreateRoleSuc"), 0);
  EXPECT_TRUE(e.log.Contains("[native] desc:guest login failed"));
}

struct Silence {
  const char* name;
  void (*script)(engine::SimulatedNativeSettings&);
  const char* answer;
};

TEST_F(OstrerSDKTest, ANativeLayerThatStaysSilentCountsAsFailedAfterTenSeconds) {
  const Silence cases[] = {
      {"never ready", [](auto& s) { s.ready = false; }, "false:"},
      {"init never answers", [](auto& s) { s.init = engine::NativeAnswer::Silent; }, "false:"},
      {"login never answers", [](auto& s) { s.login = engine::NativeAnswer::Silent; }, "true:"},
  };
  for (const Silence& c : cases) {
    SCOPED_TRACE(c.name);
    native.settings() = {};
    c.script(native.settings());
    answers.clear();
    // A case must not inherit the last one's start. Besides the new object, tempInitStatus needs
    // its own reset, because it is static and outlives the object.
    sdk = std::make_unique<OstrerSDK>();
    AndroidSDKBridge::tempInitStatus = AndroidSDKBridge::kInitIdle;
    Init();
    engine::Time::timeScale = 0;  // real time: the watchdog runs while the game stands still
    // 9.8 s stays just inside the ten-second limit and 0.4 s more reaches 10.2, past it. A silent
    // login ends with true, since init had already succeeded.
    e.Run(9.8f);
    EXPECT_TRUE(answers.empty());
    e.Run(0.4f);
    engine::Time::timeScale = 1;
    EXPECT_EQ(answers, Strings{c.answer});
  }
}

TEST_F(OstrerSDKTest, ALateInitAnswerAfterTheWatchdogDoesNotAnswerAgain) {
  // 12 s is longer than the ten-second watchdog, so false goes out first. The real answer then
  // starts the login but must not add a second entry to answers.
  native.settings().answerDelay = 12;
  Init();
  e.Run(30.0f);
  EXPECT_EQ(answers, Strings{"false:"});
  EXPECT_EQ(native.CallCount("login"), 1);  // the late start still logs in
}

struct VideoCase {
  const char* name;
  engine::AdScript script;
  Strings time;
  Strings events;
};

TEST_F(OstrerSDKTest, VideoReportsFreezeTimeWhileOpenAndReachTheListener) {
  // The reward comes before the close, and the close repeats whether it was earned. A failed video
  // leaves time running but still sends a close with false, even though its script has the reward
  // flag set. Events carry the first name given to ShowVideo, not the second.
  const VideoCase cases[] = {
      {"closed with the reward",
       {engine::AdOutcome::Closed, true, 0.5},
       {"1 on", "0 paused", "1 on"},
       {"reward:reward_revive:video", "closeVideo:reward_revive:true"}},
      {"closed without the reward",
       {engine::AdOutcome::Closed, false, 0.5},
       {"1 on", "0 paused", "1 on"},
       {"closeVideo:reward_revive:false"}},
      {"failed", {engine::AdOutcome::Failed, true, 0.5}, {"1 on"}, {"closeVideo:reward_revive:false"}},
  };
  Started();
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    native.settings().ads = c.script;
    sdk->ShowVideo("reward_revive", "reward_signin");
    EXPECT_EQ(RunWatchingTime(2.0f), c.time);
    EXPECT_EQ(events, c.events);
  }
}

// Unlike a failed video, a failed interstitial sends no event, so a listener on OnClose hears
// nothing of it.
TEST_F(OstrerSDKTest, InterstitialsFreezeTimeAndOnlyAClosedOneReachesTheListener) {
  Started();
  sdk->ShowInterstitial("interstitial_default", "interstitial_battle");
  EXPECT_TRUE(e.log.Contains("ShowInterstitial---------------------------:interstitial_default"));
  EXPECT_EQ(RunWatchingTime(2.0f), (Strings{"1 on", "0 paused", "1 on"}));
  EXPECT_EQ(events, Strings{"close:interstitial_default"});

  events.clear();
  native.settings().ads.outcome = engine::AdOutcome::Failed;
  sdk->ShowInterstitial("interstitial_default", "interstitial_battle");
  EXPECT_EQ(RunWatchingTime(2.0f), Strings{"1 on"});
  EXPECT_TRUE(events.empty());
}

TEST_F(OstrerSDKTest, ReportsOfAnAdNobodyAskedForAreIgnored) {
  Started();
  sdk->ShowVideo("reward_revive", "reward_signin");
  e.Run(2.0f);
  ASSERT_EQ(events.size(), 2u);
  // The video has already ended with its reward and close, so these two reports belong to no
  // request. They must neither touch time and sound nor add to the two events.
  for (const char* report : {R"({"adType":1,"placementName":"reward_signin","callbackType":1,"rewarded":0})",
                             R"({"adType":1,"placementName":"reward_signin","callbackType":3,"rewarded":1})"}) {
    engine::NativeMessages::Post(SDKBridge::kObjectName, "AdCallBack", report);
  }
  EXPECT_EQ(RunWatchingTime(0.5f), Strings{"1 on"});
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(e.log.Contains("for an ad nobody asked for: ignored", engine::LogLevel::Warning));
}

TEST_F(OstrerSDKTest, AnOpenAdThatNeverClosesEndsAsFailedAfterTheWatchdog) {
  Started();
  native.settings().ads.outcome = engine::AdOutcome::NoClose;
  sdk->ShowVideo("reward_revive", "reward_signin");
  // One second short of the limit the ad still holds the game frozen; two more seconds cross it.
  // Ending as failed releases time and sound, so a lost close can't leave the game standing still.
  Strings time = RunWatchingTime(OstrerSDK::kOpenWatchdogSeconds - 1);
  EXPECT_EQ(time, (Strings{"1 on", "0 paused"}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(RunWatchingTime(2.0f), (Strings{"0 paused", "1 on"}));
  EXPECT_EQ(events, Strings{"closeVideo:reward_revive:false"});
}

TEST_F(OstrerSDKTest, BackInFrontWithAnAdStillOpenEndsItAfterAShortGrace) {
  Started();
  native.settings().ads.outcome = engine::AdOutcome::NoClose;
  sdk->ShowInterstitial("interstitial_default", "interstitial_battle");
  e.Run(1.0f);
  ASSERT_EQ(engine::Time::timeScale, 0);
  // Returning to the front without a close report starts the grace. The runs stop 0.2 s before and
  // after its end, and it must count real time because the time scale is 0.
  e.engine().SetApplicationPaused(true);
  e.engine().SetApplicationPaused(false);
  e.Run(OstrerSDK::kForegroundGraceSeconds - 0.2f);
  EXPECT_EQ(engine::Time::timeScale, 0);
  e.Run(0.4f);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(engine::AudioListener::pause);
}

TEST_F(OstrerSDKTest, AnAdThatNeverOpensEndsAsFailed) {
  Started();
  native.settings().ads.outcome = engine::AdOutcome::Silent;
  sdk->ShowVideo("reward_revive", "reward_signin");
  // A separate limit covers the wait for an ad to open; the caller then gets the same close with
  // false as after a failure.
  e.Run(OstrerSDK::kOpeningWatchdogSeconds - 1);
  EXPECT_TRUE(events.empty());
  e.Run(2.0f);
  EXPECT_EQ(events, Strings{"closeVideo:reward_revive:false"});
}

TEST_F(OstrerSDKTest, TheBannerIsCreatedOnceAtTheBottom) {
  Started();
  sdk->ShowBanner("", "");
  sdk->ShowBanner("", "");
  EXPECT_EQ(native.CallCount("createBanner"), 1);
  EXPECT_EQ(native.LastCall("createBanner")->args, (engine::JavaArgs{"", 80}));
  e.Run(1.0f);
  EXPECT_TRUE(native.bannerVisible());
  sdk->RemoveBanner();
  EXPECT_FALSE(native.bannerVisible());
}

TEST_F(OstrerSDKTest, NativeAdsCallTheControllerWithoutArgumentsAndEveryUnitIsLoaded) {
  Started();
  sdk->ShowNative("native", "SettingView");
  const engine::JavaCall* show = native.LastCall("ShowAd");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->className, OstrerSDK::kNativeAdClass);
  EXPECT_TRUE(show->args.empty());
  EXPECT_TRUE(native.nativeAdVisible());
  sdk->RemoveNative();
  EXPECT_FALSE(native.nativeAdVisible());
  // True even for a made-up name, so the answer says nothing about whether an ad is ready.
  EXPECT_TRUE(sdk->IsLoad("reward_revive"));
  EXPECT_TRUE(sdk->IsLoad("anything at all"));
}

}  // namespace
