/*
 * Drives two analytics wrappers against a simulated native layer and reads back the calls it
 * recorded, so the checks are on what crosses to Java.
 */
#include "services/AdjustSdk.h"

#include <gtest/gtest.h>

#include "engine/platform/SimulatedNative.h"
#include "services/AnalyzeSdk.h"
#include "services/SDKBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(AdjustSdk, EventsGoToTheNativeAdjustCalls) {
  engine::testing::EngineFixture e;
  engine::SimulatedNative native;
  AdjustSdk::Instance().TrackEvent("level_up");
  AdjustSdk::Instance().TrackEventParam("level_up", {{"level", "3"}});
  // Stops the test when no call was recorded, since the result of LastCall is dereferenced on the
  // next line.
  ASSERT_EQ(native.CallCount("adjustEvent"), 1);
  EXPECT_EQ(native.LastCall("adjustEvent")->args[0].AsString(), "level_up");
  ASSERT_EQ(native.CallCount("adjustEventParam"), 1);
  EXPECT_EQ(native.LastCall("adjustEventParam")->args[0].AsString(), "level_up");
}

TEST(AnalyzeSdkOstrel, OstrelEventGoesToTheNativeTrackingWithItsToken) {
  engine::testing::EngineFixture e;
  engine::SimulatedNative native;
  SDKBridge::InitBridge([] {});
  AnalyzeSdk::Instance().OnOstrelEvent("purchase", {{"sku", "noads"}}, "tok3n");
  ASSERT_EQ(native.CallCount("trackEvent"), 1);
  const engine::JavaCall* call = native.LastCall("trackEvent");
  EXPECT_EQ(call->args[0].AsString(), "purchase");
  EXPECT_EQ(call->args[1].AsString(), "tok3n");
  // Looks for the value anywhere in the text, so the layout of the encoded parameters is left
  // open.
  EXPECT_NE(call->args[2].AsString().find("noads"), std::string::npos);
}

}  // namespace
