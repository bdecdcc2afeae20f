/*
 * Tests how the script of the simulated native layer is read from JSON, either from a text or from
 * a file. Two kinds of fault are kept apart. A single wrong member is logged and left at its
 * default while the rest is still read, and a text that cannot be parsed or is not an object
 * leaves every default in place. Both make the reader return false, so a caller can tell a clean
 * read from a partial one.
 */
#include "engine/platform/SimulatedNativeSettings.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Uses each member the tests read, with mixed kinds under config and one message that leaves out
// its object and time, to show what fills the gaps.
constexpr const char* kFull = R"({
  "answerDelay": 0.5,
  "ready": false,
  "enableLog": false,
  "init": "fail",
  "login": "silent",
  "userId": "u-7",
  "token": "t-7",
  "pay": "fail",
  "ads": {"outcome": "failed", "rewarded": false, "duration": 3,
          "placements": {"reward_revive": {"outcome": "closed"}, "interstitial_battle": {"duration": 0}}},
  "config": {"ads_int_interval": "2:1", "ads_open_banner": 6, "flag": true},
  "networkConnected": false,
  "messages": [{"method": "OnCutoutChange", "text": "[0]", "at": 2}, {"object": "CallbackHandler", "method": "CloseGame"}]
})";

TEST(SimulatedNativeSettings, EveryMemberIsRead) {
  MemoryLogSink log;
  SimulatedNativeSettings s;
  ASSERT_TRUE(SimulatedNativeSettings::FromJson(kFull, s));
  // Not even a warning: a valid member must not be reported as unknown.
  EXPECT_EQ(log.Entries().size(), 0u);
  EXPECT_EQ(s.answerDelay, 0.5);
  EXPECT_FALSE(s.ready);
  EXPECT_FALSE(s.enableLog);
  EXPECT_EQ(s.init, NativeAnswer::Fail);
  EXPECT_EQ(s.login, NativeAnswer::Silent);
  EXPECT_EQ(s.userId, "u-7");
  EXPECT_EQ(s.token, "t-7");
  EXPECT_EQ(s.pay, PayAnswer::Fail);
  EXPECT_EQ(s.ads.outcome, AdOutcome::Failed);
  EXPECT_EQ(s.config.at("ads_int_interval"), "2:1");
  // Config values are kept as text whatever their JSON kind, so 6 becomes "6" and true becomes
  // "true".
  EXPECT_EQ(s.config.at("ads_open_banner"), "6");
  EXPECT_EQ(s.config.at("flag"), "true");
  EXPECT_FALSE(s.networkConnected);
  ASSERT_EQ(s.messages.size(), 2u);
  EXPECT_EQ(s.messages[0].object, "sdkBridge");
  EXPECT_EQ(s.messages[0].at, 2.0);
  // Named in the JSON; the first message names no object and so goes to sdkBridge.
  EXPECT_EQ(s.messages[1].object, "CallbackHandler");
}

TEST(SimulatedNativeSettings, APlacementTakesItsMissingMembersFromEveryAd) {
  SimulatedNativeSettings s;
  ASSERT_TRUE(SimulatedNativeSettings::FromJson(kFull, s));
  // Only the outcome is its own; rewarded = false and duration = 3 come from the ads object around
  // it.
  const AdScript& revive = s.AdFor("reward_revive");
  EXPECT_EQ(revive.outcome, AdOutcome::Closed);
  EXPECT_FALSE(revive.rewarded);
  EXPECT_EQ(revive.duration, 3.0);
  EXPECT_EQ(s.AdFor("interstitial_battle").outcome, AdOutcome::Failed);
  // A given 0 is a value of its own and is not replaced by the 3 of the ads object.
  EXPECT_EQ(s.AdFor("interstitial_battle").duration, 0.0);
  // Compares addresses: a placement without a script gets s.ads itself, not a copy, so the
  // reference is only good while s lives.
  EXPECT_EQ(&s.AdFor("reward_signin"), &s.ads);
}

// One faulty JSON text and the message expected for it, without the file name in front.
struct BadMember {
  const char* json;
  const char* logged;
};

TEST(SimulatedNativeSettings, AWrongMemberIsLoggedAndKeepsItsDefault) {
  // Each text also holds a valid userId, which proves that reading goes on after the fault. A
  // nested fault is named by its full path, such as ads.placements.x.outcome.
  const BadMember cases[] = {
      {R"({"answerDelay": -1, "userId": "kept"})", "answerDelay is not a number of seconds >= 0"},
      {R"({"answerDelay": "0.2", "userId": "kept"})", "answerDelay is not a number of seconds >= 0"},
      {R"({"init": "never", "userId": "kept"})", R"(init is "never", not one of "succeed", "fail", "silent")"},
      {R"({"ready": 1, "userId": "kept"})", "ready is not true or false"},
      {R"({"ads": {"duration": null}, "userId": "kept"})", "ads.duration is not a number of seconds >= 0"},
      {R"({"ads": {"placements": {"x": {"outcome": 2}}}, "userId": "kept"})", "ads.placements.x.outcome is 2"},
      {R"({"ads": {"placements": {"x": {"placements": {}}}}, "userId": "kept"})",
       "unknown member ads.placements.x.placements"},
      {R"({"config": {"k": [1]}, "userId": "kept"})", "config.k is not a text, number or boolean"},
      {R"({"messages": [{"text": "t"}], "userId": "kept"})", "messages[0] has no method"},
      {R"({"messages": {}, "userId": "kept"})", "messages is not an array"},
      {R"({"inti": "fail", "userId": "kept"})", "unknown member inti is ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    MemoryLogSink log;
    SimulatedNativeSettings s;
    // Returns false although the other members were read. The last argument is the name that the
    // log puts before each message.
    EXPECT_FALSE(SimulatedNativeSettings::FromJson(c.json, s, "native.json"));
    EXPECT_TRUE(log.Contains(std::string("native.json: ") + c.logged));
    // A fresh object supplies the expected values, so the test still holds if a default is
    // changed.
    const SimulatedNativeSettings defaults;
    EXPECT_EQ(s.answerDelay, defaults.answerDelay);
    EXPECT_EQ(s.init, defaults.init);
    EXPECT_EQ(s.ready, defaults.ready);
    EXPECT_EQ(s.ads.duration, defaults.ads.duration);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.userId, "kept");
  }
}

TEST(SimulatedNativeSettings, ABadFileLeavesEveryDefault) {
  TempFolder folder;
  const std::string broken = (folder / "broken.json").string();
  // Cut off after a comma, so it does not parse. The temporary stream closes at the end of the
  // statement, which puts the text on disk before it is loaded.
  std::ofstream(broken) << R"({"init": "fail",)";
  const std::string array = (folder / "array.json").string();
  // Valid JSON, but its root is an array where an object is needed.
  std::ofstream(array) << R"([{"init": "fail"}])";
  const std::string huge = (folder / "huge.json").string();
  // 1e999 is beyond the largest double, about 1.8e308. This fails the whole file, so the valid
  // init beside it is not taken either.
  std::ofstream(huge) << R"({"init": "fail", "answerDelay": 1e999})";
  // Only the path is made; no file is written there.
  const std::string missing = (folder / "missing.json").string();

  for (const std::string& path : {broken, array, huge, missing}) {
    SCOPED_TRACE(path);
    MemoryLogSink log;
    SimulatedNativeSettings s;
    // Set to something other than the default, to show that a failed load resets the settings
    // instead of leaving the caller's old values.
    s.init = NativeAnswer::Silent;
    EXPECT_FALSE(SimulatedNativeSettings::Load(path, s));
    EXPECT_EQ(s.init, NativeAnswer::Succeed);
    // One error for the whole file, with its path, and not one per member.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(path, LogLevel::Error));
    EXPECT_TRUE(log.Contains("every default is kept", LogLevel::Error));
  }
}

TEST(SimulatedNativeSettings, AFileIsRead) {
  TempFolder folder;
  const std::string path = (folder / "native.json").string();
  // The same text as in the tests above, now read through the file system.
  std::ofstream(path) << kFull;
  SimulatedNativeSettings s;
  EXPECT_TRUE(SimulatedNativeSettings::Load(path, s));
  EXPECT_EQ(s.init, NativeAnswer::Fail);
}

}  // namespace
}  // namespace engine
