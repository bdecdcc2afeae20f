/*
 * Checks that a sink in scope records plain, warning and error messages under their own levels
 * even with the console level at None.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Debug, MemorySinkSeesEveryLevel) {
  MemoryLogSink sink;
  Debug::SetConsoleLevel(LogLevel::None);
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  EXPECT_TRUE(sink.Contains("careful", LogLevel::Warning));
  EXPECT_FALSE(sink.Contains("careful", LogLevel::Error));
  EXPECT_EQ(sink.Count(LogLevel::Error), 1);
  EXPECT_EQ(sink.Entries().size(), 3u);
}

}  // namespace engine
