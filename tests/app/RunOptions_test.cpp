#include "app/RunOptions.h"

#include <gtest/gtest.h>

namespace sandbag {
namespace {

TEST(RunOptions, ParsesEveryOption) {
  std::string error;
  auto options = ParseRunOptions(
      {"--frames", "120", "--data", "/tmp/x", "--seed", "9", "--screen", "720x1280", "--log-level", "warning", "--native", "native.json"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(*options->frames, 120);
  EXPECT_EQ(options->dataFolder, "/tmp/x");
  EXPECT_EQ(options->seed, 9u);
  EXPECT_EQ(options->screenWidth, 720);
  EXPECT_EQ(options->screenHeight, 1280);
  EXPECT_EQ(options->logLevel, engine::LogLevel::Warning);
  EXPECT_EQ(options->nativeSettings, "native.json");
}

TEST(RunOptions, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {"--seconds"},
      {"--seconds", "-1"},
      {"--seconds", "abc"},
      {"--frames", "1.5"},
      {"--screen", "100"},
      {"--screen", "0x10"},
      {"--log-level", "loud"},
      {"--wat", "1"},
      {"stray"},
      {"--seconds", "1", "--frames", "2"},
  };
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(ParseRunOptions(args, error)) << args.front();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace sandbag
