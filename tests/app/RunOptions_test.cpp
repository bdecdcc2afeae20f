/*
 * Feeds argument lists to ParseRunOptions and checks the options it returns. A rejected list gives
 * an empty result and puts the reason in the error string passed in. Besides single values, the
 * tests pin down how options depend on one another: which exclude each other, which need another,
 * and which change another's default.
 */
#include "app/RunOptions.h"

#include <gtest/gtest.h>

namespace sandbag {
namespace {

TEST(RunOptions, ParsesEveryOption) {
  std::string error;
  auto options = ParseRunOptions(
      {"--frames", "120", "--data", "/tmp/x", "--seed", "9", "--screen", "720x1280", "--log-level", "warning", "--native", "native.json"}, error);
  ASSERT_TRUE(options) << error;
  // The frame count is itself optional, hence the second dereference.
  EXPECT_EQ(*options->frames, 120);
  EXPECT_EQ(options->dataFolder, "/tmp/x");
  EXPECT_EQ(options->seed, 9u);
  EXPECT_EQ(options->screenWidth, 720);
  EXPECT_EQ(options->screenHeight, 1280);
  EXPECT_EQ(options->logLevel, engine::LogLevel::Warning);
  EXPECT_EQ(options->nativeSettings, "native.json");
}

TEST(RunOptions, TheConsentAnswerIsAFlagAndOnlyOneMayBeGiven) {
  std::string error;
  EXPECT_EQ(ParseRunOptions({}, error)->privacyAnswer, PrivacyAnswer::None);
  EXPECT_EQ(ParseRunOptions({"--accept-privacy", "--frames", "3"}, error)->privacyAnswer, PrivacyAnswer::Accept);
  EXPECT_EQ(ParseRunOptions({"--refuse-privacy"}, error)->privacyAnswer, PrivacyAnswer::Refuse);
  EXPECT_FALSE(ParseRunOptions({"--accept-privacy", "--refuse-privacy"}, error));
  EXPECT_EQ(error, "give --accept-privacy or --refuse-privacy, not both");
}

TEST(RunOptions, AutoplayTakesAnOptionalLoseAndAnswersTheConsentUnlessToldToRefuse) {
  std::string error;
  auto win = ParseRunOptions({"--autoplay", "--levels", "20", "--seed", "1"}, error);
  ASSERT_TRUE(win) << error;
  EXPECT_EQ(win->autoplay, Autoplay::Win);
  EXPECT_EQ(*win->levels, 20);
  EXPECT_EQ(win->seed, 1u);
  EXPECT_EQ(win->privacyAnswer, PrivacyAnswer::Accept);
  // The word after --autoplay is taken as its value here, while in the list above the next word,
  // --levels, is read as an option of its own.
  auto lose = ParseRunOptions({"--autoplay", "lose", "--levels", "1"}, error);
  ASSERT_TRUE(lose) << error;
  EXPECT_EQ(lose->autoplay, Autoplay::Lose);
  // The explicit refusal wins over the Accept that autoplay otherwise fills in.
  EXPECT_EQ(ParseRunOptions({"--autoplay", "--refuse-privacy"}, error)->privacyAnswer, PrivacyAnswer::Refuse);
  EXPECT_EQ(ParseRunOptions({}, error)->autoplay, Autoplay::Off);
  EXPECT_FALSE(ParseRunOptions({"--levels", "3"}, error));
  EXPECT_EQ(error, "--levels needs --autoplay");
  // Zero levels is refused even with autoplay on, so a count has to be at least 1.
  EXPECT_FALSE(ParseRunOptions({"--autoplay", "--levels", "0"}, error));
}

TEST(RunOptions, RejectsBadArguments) {
  // In order: a missing value, a negative, a non-number, a fraction of a frame, a screen without a
  // height, a zero width, an unknown level, an unknown option, a bare word, and two run lengths at
  // once.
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
    // A new string for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseRunOptions(args, error)) << args.front();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace sandbag
