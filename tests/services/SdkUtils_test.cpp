/*
 * Calls SdkUtils as the game does and compares its return values, its callbacks and the log with
 * what the simulated native layer recorded. Payments are answered during later frames, so those
 * tests run the engine before they look. The queries return directly and are checked at once, some
 * by the number of native calls they cost.
 */
#include "services/SdkUtils.h"

#include <string>

#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

namespace {

class SdkUtilsTest : public ServicesFixture {
 protected:
  // The receiver object and the changed ready setting are in place before InitBridge runs.
  SdkUtilsTest() {
    CreateReceiver();
    native.settings().ready = false;
    SDKBridge::InitBridge(nullptr);
  }
  // This initializer runs before the constructor body, so the instance is fetched before the
  // receiver exists.
  SdkUtils& utils = SdkUtils::Instance();
};

TEST_F(SdkUtilsTest, APaymentIsAnsweredToTheCallerBeforeItsResultIsLogged) {
  std::string answer;
  utils.Pay("6", 4.99f, "USD", "", "ext:6", [&](bool ok, const std::string& gameExt) {
    answer = std::string(ok ? "true " : "false ") + gameExt;
    // Checked inside the callback: the result line must be absent here and present after the run,
    // which proves the order.
    EXPECT_FALSE(e.log.Contains("游戏调用Pay结果"));
  });
  e.Run(0.5f);
  EXPECT_EQ(answer, "true ext:6");
  EXPECT_TRUE(e.log.Contains("游戏调用Pay结果True gameExt:ext:6"));
}

TEST_F(SdkUtilsTest, OnlyTheLatestPaymentIsAnswered) {
  std::vector<std::string> answers;
  utils.Pay("6", 4.99f, "USD", "", "ext:6", [&](bool, const std::string& ext) { answers.push_back("first " + ext); });
  utils.Pay("7", 9.99f, "USD", "", "ext:7", [&](bool, const std::string& ext) { answers.push_back("second " + ext); });
  e.Run(0.5f);
  // The second Pay replaces the first callback, yet both purchases still complete, so the second
  // callback gets ext:6 and then ext:7.
  EXPECT_EQ(answers, (std::vector<std::string>{"second ext:6", "second ext:7"}));
}

TEST_F(SdkUtilsTest, ConfigFallsBackToTheDefaultAndTheAnalyticsFlagsAskNothing) {
  native.settings().config["ads_show_battle_int_path"] = "1";
  EXPECT_EQ(SdkUtils::GetConfig("ads_show_battle_int_path", "2"), "1");
  EXPECT_EQ(SdkUtils::GetConfig("unknown_key", "2"), "2");
  // Counted after the GetConfig calls, so that only calls made by the two flag getters could
  // change the number.
  const std::size_t calls = native.calls().size();
  EXPECT_FALSE(utils.GetUmTest());
  EXPECT_FALSE(utils.GetUmDebug());
  EXPECT_EQ(native.calls().size(), calls);
}

TEST_F(SdkUtilsTest, TheAdvertisingIdIsAskedOnce) {
  EXPECT_EQ(utils.GetGaID(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(utils.GetGaID(), "00000000-0000-0000-0000-000000000000");
  // Two equal answers for one native call: the second comes from a kept value.
  EXPECT_EQ(native.CallCount("getGoogleAdsID"), 1);
}

TEST_F(SdkUtilsTest, TheQueriesReachTheActivityAndTheUtilityClass) {
  EXPECT_EQ(utils.GetPackName(), "com.boltline.tamber");
  EXPECT_EQ(utils.GetVersionCode(), 1);
  EXPECT_EQ(utils.GetBuildBrand(), "Simulated");
  EXPECT_FLOAT_EQ(utils.GetMemory(), 4096.0f);
  EXPECT_EQ(utils.GetUmChannel(), "simulated");
  native.settings().config["ab_shop"] = "b";
  EXPECT_TRUE(utils.IsABTestKey("ab_shop", "b"));
  EXPECT_EQ(utils.GetABTestKey("ab_shop"), "b");
  utils.AdjustTrackEventParam("level_end", {{"level", "3"}});
  EXPECT_EQ(native.LastCall("adjustEventParam")->args,
            (engine::JavaArgs{"level_end", std::vector<std::string>(), std::vector<std::string>()}));
  EXPECT_FALSE(utils.GetMainActivity().IsNull());
}

TEST_F(SdkUtilsTest, ShakeUsesTheDevicesOwnPulse) {
  // Asked with false first, so the single vibration counted below can only come from the second
  // call.
  utils.Shake(false);
  EXPECT_TRUE(native.vibrations().empty());
  utils.Shake(true);
  EXPECT_EQ(native.vibrations().size(), 1u);
}

}  // namespace
