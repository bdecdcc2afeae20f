#include "app/HeadlessRun.h"

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "services/GamePrivacy.h"
#include "support/TempFolder.h"

namespace sandbag {
namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  RunOptions Options(PrivacyAnswer answer) {
    RunOptions options;
    options.frames = 180;
    options.dataFolder = folder.Path().string();
    options.privacyAnswer = answer;
    options.logLevel = engine::LogLevel::None;
    return options;
  }
  // The consent as the run left it in its data folder.
  int StoredConsent() {
    engine::KeyValueStore::ResetDefault();
    return engine::KeyValueStore::Default().GetInt(GamePrivacy::saveStr);
  }

  engine::TempFolder folder;
  engine::MemoryLogSink log;
};

TEST_F(HeadlessRunTest, AcceptingTheConsentReachesTheAdLayersStartReport) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::Accept)), 0);
  EXPECT_TRUE(log.Contains("Privacy consent asked:"));
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(StoredConsent(), 1);
}

TEST_F(HeadlessRunTest, RefusingTheConsentQuitsAtOnce) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::Refuse)), 0);
  EXPECT_TRUE(log.Contains("Privacy consent: tapping Disagree"));
  EXPECT_FALSE(GameGlobalData::InitAd);
  EXPECT_EQ(StoredConsent(), 0);
}

TEST_F(HeadlessRunTest, WithoutAnAnswerTheRunWaitsAtTheQuestion) {
  EXPECT_EQ(RunHeadless(Options(PrivacyAnswer::None)), 0);
  EXPECT_TRUE(log.Contains("waiting for an answer"));
  EXPECT_FALSE(GameGlobalData::InitAd);
  EXPECT_FALSE(log.Contains("[native]"));
}

}  // namespace
}  // namespace sandbag
