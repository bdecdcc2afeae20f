/*
 * Exercises the analytics entry point: when it creates its FireBaseSdk wrapper, how events reach
 * an attached sink, and how parameters are turned into a Java map or key@value strings.
 */
#include "services/AnalyzeSdk.h"

#include <gtest/gtest.h>

#include "engine/platform/SimulatedNative.h"
#include "services/UmConfig.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

TEST(AnalyzeSdk, InitMakesTheWrapperUnlessInTestMode) {
  EngineFixture e;
  // The test-mode half goes first, because the pointer has to be null still for its check to mean
  // anything.
  AnalyzeSdk::IsTestUm = true;
  AnalyzeSdk::Instance().Init();
  EXPECT_EQ(AnalyzeSdk::Instance().fireBaseSdk(), nullptr);

  AnalyzeSdk::IsTestUm = false;
  // Set before Init, which hands the flag on to the wrapper it creates.
  AnalyzeSdk::Instance().SetUmDebug(true);
  AnalyzeSdk::Instance().Init();
  ASSERT_NE(AnalyzeSdk::Instance().fireBaseSdk(), nullptr);
  EXPECT_TRUE(AnalyzeSdk::Instance().fireBaseSdk()->IsDebug);
  EXPECT_EQ(AnalyzeSdk::Instance().splitChar(), '@');
  EXPECT_TRUE(e.log.Contains("FireBaseSdk init"));
}

TEST(AnalyzeSdk, EventsReachOnlyAnAttachedSink) {
  AnalyzeEventTable table;
  table.Set("path", "ui_mainview");
  // No sink is attached yet. The event is dropped, not kept back, as the sink below sees one event
  // only.
  AnalyzeSdk::Instance().OnEventByArgs("lost", {"a@1"});
  {
    RecordingAnalyzeSink sink;
    AnalyzeSdk::Instance().OnEventByArgs("UIViewShow", {"path@ui_mainview"});
    AnalyzeSdk::Instance().FireBaseOnEvent("UIViewShow", table);
    ASSERT_EQ(sink.ListNames(), std::vector<std::string>{"UIViewShow"});
    EXPECT_EQ(sink.tables[0].table, (RecordingAnalyzeSink::Params{{"path", "ui_mainview"}}));
  }
  AnalyzeSdk::Instance().OnEventByArgs("after", {});  // detached: nothing to reach
}

TEST(FireBaseSdk, ParseMapFillsAJavaHashMap) {
  EngineFixture e;
  engine::SimulatedNative native;
  AnalyzeEventTable table;
  table.Set("goldNum", "1.5K");
  table.Set("levelId", "3");

  // ParseMap works on a wrapper whose initialisation has not run, which the missing log line
  // confirms.
  engine::AndroidJavaObject map = FireBaseSdk(false).ParseMap(table);

  EXPECT_EQ(map.Call<int>("size"), 2);
  EXPECT_EQ(map.Call<std::string>("get", "levelId"), "3");
  EXPECT_FALSE(e.log.Contains("FireBaseSdk init"));
}

TEST(UmConfig, CommonParametersFillTheFourFormats) {
  EXPECT_EQ(UmConfig::SetCommonParam1(3, 2, 150, 1),
            (std::vector<std::string>{"lvId@3", "failedTimes@2", "curGold@150", "life@1"}));
}

}  // namespace
