/*
 * Plays the native side of the SDK bridge by hand. A test usually starts the bridge on a simulated
 * platform, makes a request through SDKBridge, then passes a status text or JSON to the static
 * callbacks of AndroidSDKBridge and checks which delegate answered and with what. The bridge keeps
 * statuses, logins, cutouts and delegates between calls, so the order of request and report is
 * itself under test.
 */
#include "services/AndroidSDKBridge.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "services/BasicInfo.h"
#include "services/ServicesFixture.h"

namespace {

struct LoginAnswer {
  bool result;
  std::string userId, token, desc;
};

class AndroidSDKBridgeTest : public ServicesFixture {
 protected:
  // The bridge as the live backend starts it, with the native answers held back.
  void StartBridge() {
    // Set before the bridge starts, so the answers come from the tests' own calls to the
    // callbacks.
    native.settings().ready = false;
    SDKBridge::InitBridge(nullptr);
  }
  // The delegate captures the fixture and appends, so it may be called repeatedly but must not
  // outlive the test.
  SDKBridge::SdkloginResultDelegate RecordLogin() {
    return [this](bool result, const std::string& userId, const std::string& token, const std::string& desc) {
      logins.push_back({result, userId, token, desc});
    };
  }
  std::vector<LoginAnswer> logins;
};

TEST_F(AndroidSDKBridgeTest, InitAnswersTheStatusAndGoesIdle) {
  StartBridge();
  // Of these only the text 0 counts as success; other numbers and even ok are failures.
  const std::pair<const char*, bool> cases[] = {{"0", true}, {"1", false}, {"2", false}, {"ok", false}};
  for (const auto& [status, expected] : cases) {
    SCOPED_TRACE(status);
    std::vector<bool> answers;
    SDKBridge::InitSdk([&](bool ok) { answers.push_back(ok); });
    // InitSdk returns while the answer is pending; the report then answers and sets the status
    // back to idle, which lets the next round ask again.
    EXPECT_EQ(AndroidSDKBridge::tempInitStatus, AndroidSDKBridge::kInitWaiting);
    AndroidSDKBridge::SdkInitCallBack(status);
    EXPECT_EQ(answers, std::vector<bool>{expected});
    EXPECT_EQ(AndroidSDKBridge::tempInitStatus, AndroidSDKBridge::kInitIdle);
  }
  EXPECT_EQ(native.CallCount("init"), 4);  // each InitSdk after an answer asks the native layer again
}

TEST_F(AndroidSDKBridgeTest, InitUnderWayIsNotAskedAgainAndAnswersTheLastDelegate) {
  StartBridge();
  std::vector<std::string> answers;
  SDKBridge::InitSdk([&](bool) { answers.push_back("first"); });
  // The second request replaces the waiting delegate without a second native init, so the first
  // caller is never answered.
  SDKBridge::InitSdk([&](bool) { answers.push_back("second"); });
  EXPECT_EQ(native.CallCount("init"), 1);
  AndroidSDKBridge::SdkInitCallBack("0");
  EXPECT_EQ(answers, std::vector<std::string>{"second"});
}

TEST_F(AndroidSDKBridgeTest, AnInitReportWithNoInitUnderWayDoesNotRunTheStartUpAgain) {
  StartBridge();
  int answers = 0;
  SDKBridge::InitSdk([&](bool) { ++answers; });
  AndroidSDKBridge::SdkInitCallBack("0");
  // The status is idle by now, so the repeat is logged as a warning and the delegate stays silent.
  AndroidSDKBridge::SdkInitCallBack("0");  // repeated
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(e.log.Contains("no initialisation under way", engine::LogLevel::Warning));
}

TEST_F(AndroidSDKBridgeTest, AReportBeforeAnyRequestIsKeptForTheFirstInit) {
  StartBridge();
  AndroidSDKBridge::SdkInitCallBack("0");
  std::vector<bool> answers;
  // The stored report answers inside InitSdk, which therefore has no need of a native init.
  SDKBridge::InitSdk([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(native.CallCount("init"), 0);
}

TEST_F(AndroidSDKBridgeTest, ALoginThatArrivesUnaskedIsCachedAndHandedOutOnce) {
  StartBridge();
  AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u7","token":"tok-7","desc":""})");
  SDKBridge::Login(RecordLogin(), PlatformDef::GUEST);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(logins[0].result);
  EXPECT_EQ(logins[0].userId, "u7");
  EXPECT_EQ(logins[0].token, "tok-7");
  EXPECT_EQ(native.CallCount("login"), 0);
  // Handing the login out clears the stored token; the next Login finds nothing cached and has to
  // ask the native layer.
  EXPECT_TRUE(AndroidSDKBridge::loginUserToken.empty());

  SDKBridge::Login(RecordLogin(), PlatformDef::GUEST);
  EXPECT_EQ(native.CallCount("login"), 1);
  EXPECT_EQ(logins.size(), 1u);
}

TEST_F(AndroidSDKBridgeTest, LoginFailuresAnswerFalseWithTheirDescription) {
  StartBridge();
  SDKBridge::Login(RecordLogin(), PlatformDef::GUEST);
  // Blank text is a failure with no description. A numeric 0 is not the text "0" and fails too,
  // and its userId u is withheld from the answer. Missing members read as empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"  \n", ""},
      {R"({"statusCode":0,"userId":"u","token":"t","desc":"number"})", "number"},
      {R"({"statusCode":"1","userId":"","token":"","desc":"banned"})", "banned"},
      {R"({"statusCode":"1"})", ""},
  };
  // One Login serves all these reports, as the delegate stays in place after an answer.
  for (const auto& [text, desc] : cases) {
    SCOPED_TRACE(text);
    logins.clear();
    AndroidSDKBridge::LoginCallBack(text);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_FALSE(logins[0].result);
    EXPECT_EQ(logins[0].userId, "");
    EXPECT_EQ(logins[0].desc, desc);
  }
}

TEST_F(AndroidSDKBridgeTest, MalformedLoginsAreDroppedAndTheTokenIsNeverLogged) {
  StartBridge();
  SDKBridge::Login(RecordLogin(), PlatformDef::GUEST);
  // Plain text, an array, and an object that lacks userId and desc: none of them may reach the
  // delegate, not even as a failure.
  for (const char* text : {"tok-secret", R"(["tok-secret"])", R"({"statusCode":"0","token":"tok-secret"})"}) {
    AndroidSDKBridge::LoginCallBack(text);
  }
  EXPECT_TRUE(logins.empty());
  // The dropped texts have not used up the request, so a well-formed report still gets its answer.
  AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u1","token":"tok-secret","desc":""})");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].token, "tok-secret");
  EXPECT_TRUE(e.log.Contains(R"(LoginCallBack：{"statusCode":"0","userId":"u1","desc":""})"));
  // Text that is no JSON object is logged by its length alone, here the 10 characters of
  // tok-secret.
  EXPECT_TRUE(e.log.Contains("LoginCallBack：(10 bytes, not a JSON object)"));
  for (const auto& entry : e.log.Entries()) {
    EXPECT_EQ(entry.message.find("tok-secret"), std::string::npos) << entry.message;
  }
}

// A report text and the one delegate call it should cause; both optionals empty means the report
// is dropped.
struct AdReport {
  const char* text;
  std::optional<std::string> video;  // "placement/type/rewarded" the video delegate gets, if any
  std::optional<std::string> interstitial;
};

TEST_F(AndroidSDKBridgeTest, AdReportsReadLenientMembersAndDropMalformedOnes) {
  StartBridge();
  std::vector<std::string> videos, interstitials;
  // Requested for p, yet the delegates receive the placementName from the report.
  SDKBridge::ShowRewardedVideo("p", [&](const std::string& placement, int type, bool rewarded) {
    videos.push_back(placement + "/" + std::to_string(type) + "/" + (rewarded ? "1" : "0"));
  });
  SDKBridge::ShowInterstital("p", [&](const std::string& placement, int type) {
    interstitials.push_back(placement + "/" + std::to_string(type));
  });
  // adType picks the delegate: 1 the video, 2 the interstitial, 9 neither. Whole numbers may come
  // as 1, "1" or 1.0, but 2.5 and "three" drop the report. rewarded takes true or 1 as yes and 2
  // as no; leaving it out drops a video report, while an interstitial does without it. A missing
  // placementName drops the report as well.
  const AdReport cases[] = {
      {R"({"adType":1,"placementName":"reward_tryweapon","callbackType":3,"rewarded":1})", "reward_tryweapon/3/1", {}},
      {R"({"adType":1,"placementName":"reward_tryweapon","callbackType":3,"rewarded":0})", "reward_tryweapon/3/0", {}},
      {R"({"adType":"1","placementName":"r","callbackType":"3","rewarded":true})", "r/3/1", {}},
      {R"({"adType":1.0,"placementName":"r","callbackType":1,"rewarded":false})", "r/1/0", {}},
      {R"({"adType":1,"placementName":"r","callbackType":3,"rewarded":2})", "r/3/0", {}},
      {R"({"adType":2,"placementName":"interstitial_battle","callbackType":2})", {}, "interstitial_battle/2"},
      {R"({"adType":1,"placementName":"r","callbackType":3})", {}, {}},
      {R"({"adType":1,"placementName":"r","callbackType":"three","rewarded":1})", {}, {}},
      {R"({"adType":1,"placementName":"r","callbackType":2.5,"rewarded":1})", {}, {}},
      {R"({"adType":2,"callbackType":1})", {}, {}},
      {R"({"adType":9,"placementName":"r","callbackType":1})", {}, {}},
      {R"([1,"r",3])", {}, {}},
      {"opened", {}, {}},
  };
  for (const AdReport& c : cases) {
    SCOPED_TRACE(c.text);
    videos.clear();
    interstitials.clear();
    AndroidSDKBridge::AdCallBack(c.text);
    EXPECT_EQ(videos, c.video ? std::vector<std::string>{*c.video} : std::vector<std::string>{});
    EXPECT_EQ(interstitials, c.interstitial ? std::vector<std::string>{*c.interstitial} : std::vector<std::string>{});
  }
}

TEST_F(AndroidSDKBridgeTest, TheBannerGoesToTheTopForPositionZeroAndToTheBottomOtherwise) {
  StartBridge();
  // 48 and 80 are Android's gravity values for top and bottom; position 2 shows that the bottom is
  // not tied to 1.
  for (const auto& [position, gravity] : {std::pair{0, 48}, std::pair{1, 80}, std::pair{2, 80}}) {
    SDKBridge::CreateBanner("", position, nullptr);
    EXPECT_EQ(native.LastCall("createBanner")->args[1], engine::JavaValue(gravity)) << position;
  }
}

TEST_F(AndroidSDKBridgeTest, ShareSucceedsOnlyWithTheTextZeroAndAnswersByPlatform) {
  StartBridge();
  std::vector<std::string> answers;
  SDKBridge::ShareWithFb("url", "img", [&](bool ok) { answers.push_back(ok ? "fb:true" : "fb:false"); });
  AndroidSDKBridge::kkShareResultDelegate = [&](bool ok) { answers.push_back(ok ? "kk:true" : "kk:false"); };
  // Six reports give five answers, since the last names no platform and reaches neither delegate.
  // The numeric 0 is answered, but as a failure.
  for (const char* text : {R"({"statusCode":"0","platform":"FB"})", R"({"statusCode":"1","platform":"FB"})",
                           R"({"statusCode":"2","platform":"FB"})", R"({"statusCode":0,"platform":"FB"})",
                           R"({"statusCode":"0","platform":"KK"})", R"({"statusCode":"0"})"}) {
    AndroidSDKBridge::ShareCallBack(text);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"fb:true", "fb:false", "fb:false", "fb:false", "kk:true"}));
}

TEST_F(AndroidSDKBridgeTest, GetConfigAnswersTheDefaultBeforeTheBridgeAndForUnknownKeys) {
  EXPECT_EQ(SDKBridge::GetConfig("ads_int_time", "30"), "30");
  EXPECT_TRUE(e.log.Contains("before the native bridge started", engine::LogLevel::Warning));
  EXPECT_EQ(native.CallCount("getConfig"), 0);

  native.settings().config["ads_int_time"] = "45";
  StartBridge();
  EXPECT_EQ(SDKBridge::GetConfig("ads_int_time", "30"), "45");
  EXPECT_EQ(SDKBridge::GetConfig("no_such_key", "fallback"), "fallback");
}

TEST_F(AndroidSDKBridgeTest, PayPassesTheAmountAsItsShortestDecimalText) {
  StartBridge();
  // 0.99f is not exactly 0.99 in binary; widened to double it is about 0.9900000095, so the text
  // must be the shortest that identifies the float.
  SDKBridge::Pay("gun_pack", 0.99f, "USD", "", "ext:gun_pack", nullptr);
  const engine::JavaCall* pay = native.LastCall("startPay");
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(pay->args, (engine::JavaArgs{"gun_pack", "0.99", "USD", "", "ext:gun_pack"}));
}

TEST_F(AndroidSDKBridgeTest, ScreenshotsAreTakenOnlyUnderAPlainFileNameAndReportedAfterTheFileIsWritten) {
  StartBridge();
  // The names cover the empty one, path separators, a space, a line break and two dots in a row,
  // even inside shot..png. An accepted name is joined to the data folder, so a separator or ..
  // could lead out of it.
  for (const char* name : {"", "../prefs.db", "a/b.png", "..", "shot..png", "/etc/x", "shot png", "shot\n.png"}) {
    AndroidSDKBridge::CaptureScreenShots(name);
  }
  EXPECT_EQ(native.CallCount("finishCapture"), 0);

  AndroidSDKBridge::CaptureScreenShots("share_01-a.png");
  const std::string path = engine::Application::persistentDataPath() + "/share_01-a.png";
  const engine::JavaCall* finished = native.LastCall("finishCapture");
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->args, engine::JavaArgs{path});
  // The report alone does not prove that the file was written. A PNG starts with byte 0x89 and
  // then the letters PNG, hence the offset of 1.
  std::ifstream file(path, std::ios::binary);
  char signature[4] = {};
  file.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(AndroidSDKBridgeTest, CutoutsAreKeptAndHandedToALateListener) {
  AndroidSDKBridge::OnCutoutChange("[80, \"24\", 0]");
  AndroidSDKBridge::OnCutoutChange("[80, \"top\"]");  // dropped
  // An object is no list; both bad reports leave the kept 80, 24, 0 as it was, with "24" read as a
  // number.
  AndroidSDKBridge::OnCutoutChange("{\"cutouts\": [1]}");
  std::vector<int> received;
  SDKBridge::SetOnCutoutChangeDelegate([&](const std::vector<int>& cutouts) { received = cutouts; });
  EXPECT_EQ(received, (std::vector<int>{80, 24, 0}));
  EXPECT_TRUE(e.log.Contains("cutouts.Count:3"));
}

TEST_F(AndroidSDKBridgeTest, OrderQueriesAnswerFalseForBlankAndNoListForOtherJson) {
  std::vector<std::string> answers;
  SDKBridge::QueryHistoryOrders([&](bool ok, const std::optional<engine::JsonTree>& orders) {
    // Separates an absent list from an empty one: [] gives true:0, while {} and non-JSON text give
    // true:none. Blank text gives false.
    answers.push_back(std::string(ok ? "true" : "false") + ":" + (orders ? std::to_string(orders->size()) : "none"));
  });
  for (const char* text : {"", "[]", R"([{"order":1},{"order":2}])", "{}", "not json"}) {
    AndroidSDKBridge::QueryOrderCallBack(text);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"false:none", "true:0", "true:2", "true:none", "true:none"}));
}

TEST_F(AndroidSDKBridgeTest, TheQueriesNoGameCodeMakesReadTheNativeAnswers) {
  StartBridge();
  EXPECT_EQ(SDKBridge::GetMrecSize(), (std::vector<int>{300, 250}));
  EXPECT_EQ(SDKBridge::GetBasicInfo().packageName, "com.boltline.tamber");
  EXPECT_EQ(SDKBridge::GetBasicInfo().screenWidth, 1080);
  EXPECT_TRUE(SDKBridge::IsNetworkContected());
  EXPECT_EQ(SDKBridge::GetSdkEnvironment(), "simulated");
  EXPECT_FALSE(SDKBridge::IsSubscribed());
  SDKBridge::Vibrate({0, 40}, {0, 255}, -1);
  ASSERT_EQ(native.vibrations().size(), 1u);
  EXPECT_EQ(native.vibrations()[0].timings, (std::vector<std::int64_t>{0, 40}));
  SDKBridge::SensorsTrack("level_end", {{"level", "3"}});
  EXPECT_EQ(native.LastCall("sensorsTrack")->args[0].AsString(),
            R"({"eventId":"level_end","properties":{"level":"3"}})");
}

TEST_F(AndroidSDKBridgeTest, MessagesReachTheBridgeObjectOnALaterFrame) {
  CreateReceiver();
  StartBridge();
  int answers = 0;
  SDKBridge::Pay("p", 1.0f, "USD", "", "ext:p", [&](bool ok, const std::string& ext) {
    EXPECT_TRUE(ok);
    EXPECT_EQ(ext, "ext:p");
    ++answers;
  });
  // Pay returns before its answer. The message waits for a frame, so a delegate must cope with
  // running after its caller has moved on.
  EXPECT_EQ(answers, 0);
  e.Run(0.5f);
  EXPECT_EQ(answers, 1);
}

}  // namespace
