#include "engine/platform/JavaRuntime.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/AndroidJavaObject.h"

namespace engine {
namespace {

// A long session calls the native layer thousands of times (a log line, a
// vibration per shot): its journal must not grow with them, while the counts
// stay exact and the latest calls stay readable.
TEST(JavaRuntime, TheJournalKeepsTheLatestCallsAndCountsEveryOne) {
  JavaRuntime runtime;
  JavaInstance& log = runtime.DefineClass("com.example.Log");
  log.DefineMethod("line", {JavaKind::Int}, [](const JavaArgs&) {});
  log.DefineMethod("flush", {}, [](const JavaArgs&) {});
  AndroidJavaClass tool("com.example.Log");

  const int calls = 3 * static_cast<int>(JavaRuntime::kJournalLength) + 5;
  for (int i = 0; i < calls; ++i) tool.CallStatic("line", i);
  tool.CallStatic("flush");

  EXPECT_LE(runtime.calls().size(), JavaRuntime::kJournalLength);
  EXPECT_GE(runtime.calls().size(), JavaRuntime::kJournalLength / 2);
  EXPECT_EQ(runtime.CallCount("line"), calls);
  EXPECT_EQ(runtime.CallCount("flush"), 1);
  ASSERT_NE(runtime.LastCall("line"), nullptr);
  EXPECT_EQ(runtime.LastCall("line")->args.at(0).AsInt(), calls - 1);
  EXPECT_EQ(runtime.calls().back().method, "flush");

  runtime.ClearCalls();
  EXPECT_TRUE(runtime.calls().empty());
  EXPECT_EQ(runtime.CallCount("line"), 0);
}

}  // namespace
}  // namespace engine
