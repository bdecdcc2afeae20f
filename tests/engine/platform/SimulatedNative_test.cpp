/*
 * Drives the simulated Android side through the Java-style calls the game itself makes and checks
 * what comes back. The fixture puts a recorder on the object "sdkBridge"; a test adjusts
 * native.settings(), calls a method on the activity, advances the engine through e, then reads the
 * recorded messages. Requests such as init, login, ads and payments are answered by a message on a
 * later frame, so the recorder stays empty until frames have run. Plain queries return their value
 * from the call itself, and misuse shows up in the engine log.
 */
#include "engine/platform/SimulatedNative.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AndroidJavaObject.h"
#include "support/EngineFixture.h"
#include "support/NativeMessageRecorder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::EngineFixture;
using testing::NativeMessageRecorder;
using Strings = std::vector<std::string>;

// The game's side as far as these tests need it: the object "sdkBridge" that
// takes every answer, and the activity reached as the game reaches it.
class SimulatedNativeTest : public ::testing::Test {
 protected:
  SimulatedNativeTest() {
    recorder = GameObject::Create("sdkBridge")->AddComponent<NativeMessageRecorder>();
    // Every message name that a test below reads back is in this list; a test for a new callback
    // needs its name here too.
    recorder->Receive({"SdkLife", "SdkInitCallBack", "LoginCallBack", "AdCallBack", "PayCallBack", "ShareCallBack",
                       "QueryOrderCallBack", "OnExitCallBack", "OnCutoutChange"});
    activity = AndroidJavaClass("com.kestle3d.player.KestlePlayer").GetStatic<AndroidJavaObject>("currentActivity");
  }

  // The ad reports as "callbackType/rewarded" ("-" when the report has no rewarded member).
  Strings AdReports() const {
    Strings out;
    for (const std::string& text : recorder->Texts("AdCallBack")) {
      // Text that is not JSON makes parse throw, so a malformed report ends the test instead of
      // being skipped. A report with callbackType 3 and rewarded 1 becomes "3/1"; without the
      // rewarded member it becomes "3/-".
      json report = json::parse(text);
      out.push_back(std::to_string(report["callbackType"].get<int>()) + "/" +
                    (report.contains("rewarded") ? std::to_string(report["rewarded"].get<int>()) : "-"));
    }
    return out;
  }

  // The order of these members matters: e is built first and destroyed last, so the engine
  // outlives the simulated native and the Java handle that work on it. The constructor body runs
  // once all of them exist.
  EngineFixture e;
  SimulatedNative native;
  NativeMessageRecorder* recorder = nullptr;
  AndroidJavaObject activity;
};

TEST_F(SimulatedNativeTest, TheActivityIsThePlayerClassCurrentActivity) {
  EXPECT_FALSE(activity.IsNull());
  EXPECT_EQ(activity.className(), SimulatedNative::kActivityClass);
  EXPECT_TRUE(activity.Call<bool>("isEnableLog"));
}

TEST_F(SimulatedNativeTest, DefaultStartUpAnswersEachStepAboutTwoTenthsOfASecondLater) {
  // Each message starts the next request from inside its own delivery: SdkLife leads to init, and
  // SdkInitCallBack leads to login. The simulation therefore has to accept a new request while it
  // is still handing out an answer.
  recorder->onReceive = [this](const testing::ReceivedMessage& m) {
    if (m.method == "SdkLife") activity.Call("init");
    if (m.method == "SdkInitCallBack") activity.Call("login");
  };
  activity.Call("onGameReady");
  // Three answers of 0.2 s each, plus a few frames, fit well inside this second.
  e.Run(1.0f);

  ASSERT_EQ(recorder->Methods(), (Strings{"SdkLife", "SdkInitCallBack", "LoginCallBack"}));
  EXPECT_EQ(recorder->received[0].text, "onSdkReady");
  // The init answer is a bare status text, while the login answer is a JSON object whose
  // statusCode is also text, not a number.
  EXPECT_EQ(recorder->received[1].text, "0");
  json login = json::parse(recorder->received[2].text);
  EXPECT_EQ(login["statusCode"], "0");
  EXPECT_EQ(login["userId"], "guest-1001");
  EXPECT_EQ(login["token"], "simulated-token");
  EXPECT_EQ(login["desc"], "");
  // The first gap is measured from real time 0, so nothing may advance the clock before
  // onGameReady is called.
  float previous = 0;
  for (const auto& m : recorder->received) {
    // Centre and tolerance together allow a gap from 0.2 s up to 0.2 s plus three frames: an
    // answer may be late by frame rounding but not early.
    EXPECT_NEAR(m.realtime - previous, 0.2f + 1.5f * EngineFixture::kFrame, 1.5f * EngineFixture::kFrame) << m.method;
    previous = m.realtime;
  }
  EXPECT_GT(activity.Call<std::int64_t>("getLastInitTime"), 0);
}

TEST_F(SimulatedNativeTest, AnswersComeOnALaterFrameEvenWithNoDelay) {
  native.settings().answerDelay = 0;
  // Moves off the starting frame, so that the frame number saved next is that of an ordinary
  // running frame.
  e.Frame();
  const int callFrame = Time::frameCount;
  activity.Call("onGameReady");
  // Even with a delay of zero the answer must not arrive inside the call, or the caller would be
  // re-entered before its own call returned.
  EXPECT_TRUE(recorder->received.empty());
  e.Frames(2);
  ASSERT_EQ(recorder->received.size(), 1u);
  EXPECT_GT(recorder->received[0].frame, callFrame);
}

// One row of the table: script changes settings that start from their defaults, and call names the
// activity method to invoke. An empty answers list means that nothing arrives in the five seconds
// the row runs.
struct ScriptedStartUp {
  const char* name;
  std::function<void(SimulatedNativeSettings&)> script;
  const char* call;
  Strings answers;  // texts of every message that arrives
};

TEST_F(SimulatedNativeTest, ScriptedStartUpFailuresAndSilence) {
  const ScriptedStartUp cases[] = {
      {"init fails", [](auto& s) { s.init = NativeAnswer::Fail; }, "init", {"1"}},
      {"init never answers", [](auto& s) { s.init = NativeAnswer::Silent; }, "init", {}},
      {"never ready", [](auto& s) { s.ready = false; }, "onGameReady", {}},
      {"login fails",
       [](auto& s) { s.login = NativeAnswer::Fail; },
       "login",
       {R"({"statusCode":"1","userId":"","token":"","desc":"guest login failed"})"}},
      {"login never answers", [](auto& s) { s.login = NativeAnswer::Silent; }, "login", {}},
      {"slow init", [](auto& s) { s.answerDelay = 4; }, "init", {"0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->received.clear();
    // Fresh defaults for each row, so that one row's failure or silence does not carry over into
    // the next.
    native.settings() = SimulatedNativeSettings();
    c.script(native.settings());
    activity.Call(c.call);
    e.Run(3.9f);
    // Only the slow row is checked here. Its delay of 4 s has not passed after 3.9 s, but has once
    // the further 1.1 s bring the total to 5.0 s.
    if (native.settings().answerDelay > 3.9) {
      EXPECT_TRUE(recorder->received.empty());
    }
    e.Run(1.1f);
    Strings texts;
    for (const auto& m : recorder->received) texts.push_back(m.text);
    EXPECT_EQ(texts, c.answers);
  }
}

TEST_F(SimulatedNativeTest, AVideoOpensAndClosesWithItsRewardInRealTime) {
  native.settings().ads.duration = 1.0;
  // The first report stops game time, so the closing report can arrive only if the length of the
  // ad is measured in real time.
  recorder->onReceive = [](const testing::ReceivedMessage&) { Time::timeScale = 0; };  // as the ad layer does
  activity.Call("showRewardedVideo", "reward_revive");
  // The ad counts as in flight from the call itself, before its opening report has been delivered.
  EXPECT_TRUE(native.fullScreenAdInFlight());
  e.Run(1.5f);
  // Restored before the ASSERT below, because a failed ASSERT leaves the test at once and would
  // skip it.
  Time::timeScale = 1;

  ASSERT_EQ(recorder->received.size(), 2u);
  // Comparing parsed values makes the order of members and the spacing irrelevant. Type 1 is the
  // report on opening, where the reward is still 0; type 3 is the one on closing, which carries
  // the reward.
  EXPECT_EQ(json::parse(recorder->received[0].text),
            json::parse(R"({"adType":1,"placementName":"reward_revive","callbackType":1,"rewarded":0})"));
  EXPECT_EQ(json::parse(recorder->received[1].text),
            json::parse(R"({"adType":1,"placementName":"reward_revive","callbackType":3,"rewarded":1})"));
  EXPECT_NEAR(recorder->received[1].realtime - recorder->received[0].realtime, 1.0f, 1.5f * EngineFixture::kFrame);
  EXPECT_FALSE(native.fullScreenAdInFlight());
}

// The second value in a script decides the reward of a rewarded video: false makes the closing
// report "3/0". The other ad kinds have no rewarded member whatever that value is, hence "3/-".
struct AdCase {
  const char* method;
  AdScript script;
  Strings reports;
};

TEST_F(SimulatedNativeTest, EachAdScriptGivesItsReports) {
  const AdCase cases[] = {
      {"showRewardedVideo", {AdOutcome::Closed, false, 0.2}, {"1/0", "3/0"}},
      {"showRewardedVideo", {AdOutcome::Failed, true, 0.2}, {"2/0"}},
      {"showRewardedVideo", {AdOutcome::Silent, true, 0.2}, {}},
      {"showInterstitial", {AdOutcome::Closed, true, 0.2}, {"1/-", "3/-"}},
      {"showInterstitial", {AdOutcome::Failed, true, 0.2}, {"2/-"}},
      {"showOfferwall", {AdOutcome::Closed, true, 0.2}, {"1/-", "3/-"}},
      {"showRewardedVideo", {AdOutcome::NoClose, true, 0.2}, {"1/0"}},  // last: it stays open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(static_cast<int>(c.script.outcome)));
    // Replaces the script left by the row before, so all rows can share one placement name.
    native.settings().placements["reward_mission"] = c.script;
    recorder->received.clear();
    activity.Call(c.method, "reward_mission");
    // Long enough for the 0.2 s ad to open and close. The next row needs the screen free again,
    // since a request made while another ad is showing is answered as failed.
    e.Run(1.0f);
    EXPECT_EQ(AdReports(), c.reports);
  }
}

TEST_F(SimulatedNativeTest, OneFullScreenAdAtATime) {
  // Only the outcome is changed; indexing creates the entry with the defaults for everything else.
  // This ad opens and then holds the screen.
  native.settings().placements["interstitial_battle"].outcome = AdOutcome::NoClose;
  activity.Call("showInterstitial", "interstitial_battle");
  e.Run(0.5f);
  activity.Call("showRewardedVideo", "reward_revive");
  e.Run(0.5f);
  // "1/-" is the interstitial opening and "2/0" is the refused video. The refusal is reported like
  // any failed ad, so a waiting caller still gets its answer, and it leaves the first ad in
  // flight.
  EXPECT_EQ(AdReports(), (Strings{"1/-", "2/0"}));
  EXPECT_TRUE(native.fullScreenAdInFlight());
}

TEST_F(SimulatedNativeTest, BannersAndNativeAdsAreRecorded) {
  activity.Call("createBanner", "", 80);
  // The banner is visible as soon as the call returns, although its report comes only after the
  // delay.
  EXPECT_TRUE(native.bannerVisible());
  e.Run(0.5f);
  EXPECT_EQ(json::parse(recorder->Texts("AdCallBack").at(0)),
            json::parse(R"({"adType":3,"placementName":"","callbackType":1})"));
  // LastCall may give null, so this is an ASSERT: the next line dereferences the result.
  ASSERT_NE(native.LastCall("createBanner"), nullptr);
  EXPECT_EQ(native.LastCall("createBanner")->args, (JavaArgs{"", 80}));
  activity.Call("destroyBanner");
  EXPECT_FALSE(native.bannerVisible());

  activity.Call("createBanner", "", 1);
  EXPECT_TRUE(e.log.Contains("createBanner was given the gravity 1, not 48 or 80", LogLevel::Warning));

  // Native ads go through static methods of another class, yet land in the same call record, where
  // CallCount finds them by method name alone.
  AndroidJavaClass controller("com.agent.ads.NativeController");
  controller.CallStatic("ShowAd");
  EXPECT_TRUE(native.nativeAdVisible());
  controller.CallStatic("RemoveAd");
  EXPECT_FALSE(native.nativeAdVisible());
  EXPECT_EQ(native.CallCount("ShowAd"), 1);
}

TEST_F(SimulatedNativeTest, PaymentsAreAnsweredWithTheirExtraText) {
  activity.Call("startPay", "diamond_1", "0.99", "USD", "", "ext:diamond_1");
  // Changed before the first payment has been answered, and that payment still succeeds: the
  // outcome is fixed when startPay is called, not when its answer is delivered.
  native.settings().pay = PayAnswer::Fail;
  activity.Call("startPay", "diamond_2", "1.99", "USD", "", "ext:diamond_2");
  native.settings().pay = PayAnswer::Silent;
  activity.Call("startPay", "diamond_3", "4.99", "USD", "", "ext:diamond_3");
  e.Run(0.5f);
  // Three requests give two messages, as the silent one sends nothing. The extra text comes back
  // unchanged, which lets the receiver tell the payments apart.
  EXPECT_EQ(recorder->Texts("PayCallBack"), (Strings{R"({"statusCode":"0","gameExtra":"ext:diamond_1"})",
                                                     R"({"statusCode":"1","gameExtra":"ext:diamond_2"})"}));
  // Checked before the bad amount below, because the log count adds up over the whole test.
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 0);

  activity.Call("startPay", "diamond_1", "0,99", "USD", "", "ext:diamond_1");
  EXPECT_TRUE(e.log.Contains("startPay was given the amount \"0,99\"", LogLevel::Warning));
}

TEST_F(SimulatedNativeTest, RemoteKeysAnswerTheTableOrTheCallersDefault) {
  native.settings().config["ads_open_banner"] = "2";
  EXPECT_EQ(activity.Call<std::string>("getConfig", "ads_open_banner", "4"), "2");
  // The key is not in the table, so the second argument comes back as it was given.
  EXPECT_EQ(activity.Call<std::string>("getConfig", "use_weapon_interval_new", "3:2"), "3:2");
  EXPECT_TRUE(activity.Call<bool>("isABTestKey", "ads_open_banner", "2"));
  EXPECT_EQ(activity.Call<std::string>("getABTestValue", "missing"), "");

  // The number 1 is read back as the text "1". Loading replaces the whole table instead of merging
  // into it, so ads_open_banner is gone and the last check gets the caller's "4".
  native.FromJson(R"({"config": {"shop_onetimepurchase": 1}})");
  EXPECT_EQ(activity.Call<std::string>("getConfig", "shop_onetimepurchase", "0"), "1");
  EXPECT_EQ(activity.Call<std::string>("getConfig", "ads_open_banner", "4"), "4");
}

TEST_F(SimulatedNativeTest, OlderRequestsAreAnswered) {
  activity.Call("share", R"({"sharePlatform":"FB","shareUrl":"u","imgPath":"p"})");
  // A request that cannot be parsed is still answered, with status 1, so the caller is not left
  // waiting.
  activity.Call("share", "not json");
  activity.Call("queryHistoryOrders");
  activity.Call("showExitDialog");
  e.Run(0.5f);
  EXPECT_EQ(recorder->Texts("ShareCallBack"),
            (Strings{R"({"statusCode":"0","platform":"FB"})", R"({"statusCode":"1","platform":""})"}));
  EXPECT_EQ(recorder->Texts("QueryOrderCallBack"), Strings{"[]"});
  EXPECT_EQ(recorder->Texts("OnExitCallBack"), Strings{"0"});
}

TEST_F(SimulatedNativeTest, LogLinesAndRecordsReachTheLog) {
  activity.Call("kestleLog", "游戏调用SdkInit结果True");
  EXPECT_TRUE(e.log.Contains("游戏调用SdkInit结果True", LogLevel::Log));
  activity.Call("onCreateRoleSuc", R"({"serverId":"1","roleLevel":1})");
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 0);
  // Text that is not a JSON object draws a warning; the well-formed record above must not, which
  // is why the count is checked in between.
  activity.Call("onLoginServerSuc", "role");
  EXPECT_TRUE(e.log.Contains("onLoginServerSuc was given text that is not a JSON object", LogLevel::Warning));
}

TEST_F(SimulatedNativeTest, UnknownMethodsAreLoggedOnceAndAnswerDefaults) {
  EXPECT_EQ(activity.Call<int>("getBatteryLevel"), 0);
  EXPECT_EQ(activity.Call<int>("getBatteryLevel"), 0);
  // getConfig exists with two arguments, so a call with one matches no method and is treated as
  // unknown.
  EXPECT_EQ(activity.Call<std::string>("getConfig", "only key"), "");
  // Two errors from three calls: the repeated getBatteryLevel is logged once, and the short
  // getConfig adds its own.
  EXPECT_EQ(e.log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(e.log.Contains("no method com.boltline.tamber.MainActivity.getBatteryLevel", LogLevel::Error));
}

TEST_F(SimulatedNativeTest, ScriptedMessagesArriveAtTheirTime) {
  ASSERT_TRUE(native.FromJson(R"({"messages": [{"method": "OnCutoutChange", "text": "[0,80]", "at": 1.0}]})"));
  // The message is due at 1.0 s: 0.9 s is too early, and the next 0.2 s carry the clock past it.
  e.Run(0.9f);
  EXPECT_TRUE(recorder->received.empty());
  e.Run(0.2f);
  EXPECT_EQ(recorder->Texts("OnCutoutChange"), Strings{"[0,80]"});
}

TEST_F(SimulatedNativeTest, SettingsFileScriptsTheAnswersAndABadOneFallsBack) {
  TempFolder folder;
  const std::string silent = (folder / "silent.json").string();
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before LoadSettings opens it.
  std::ofstream(silent) << R"({"init": "silent", "enableLog": false})";
  const std::string broken = (folder / "broken.json").string();
  std::ofstream(broken) << "init: silent";

  EXPECT_TRUE(native.LoadSettings(silent));
  EXPECT_FALSE(activity.Call<bool>("isEnableLog"));
  activity.Call("init");
  e.Run(1.0f);
  EXPECT_TRUE(recorder->received.empty());

  // A file that cannot be parsed brings back the defaults rather than keeping the silent script:
  // logging is enabled again and init is answered with "0".
  EXPECT_FALSE(native.LoadSettings(broken));
  EXPECT_TRUE(e.log.Contains("native settings " + broken + " is not JSON", LogLevel::Error));
  EXPECT_TRUE(activity.Call<bool>("isEnableLog"));
  activity.Call("init");
  e.Run(1.0f);
  EXPECT_EQ(recorder->Texts("SdkInitCallBack"), Strings{"0"});
}

TEST_F(SimulatedNativeTest, DeviceQueriesAnswerTheirKinds) {
  EXPECT_TRUE(activity.Call<bool>("isNetworkConnected"));
  EXPECT_FALSE(activity.Call<bool>("getIsUmTest"));
  EXPECT_EQ(activity.Call<std::string>("getPackName"), "com.boltline.tamber");
  EXPECT_TRUE(json::parse(activity.Call<std::string>("getBasicInfo")).is_object());
  AndroidJavaClass utility("com.boltline.tamber.CommonCoreUtil");
  EXPECT_FALSE(AndroidJavaObject("com.boltline.tamber.CommonCoreUtil").IsNull());
  EXPECT_GT(utility.CallStatic<float>("getMemory"), 0.0f);
  EXPECT_EQ(utility.CallStatic<std::string>("GetBuildBrand"), "Simulated");
  // An unknown method would also return a default value, so this check is what shows that every
  // query above was really found.
  EXPECT_EQ(e.log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
