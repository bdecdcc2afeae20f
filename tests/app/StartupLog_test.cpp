/*
 * Drives a StartupLog component on a bare engine fixture, with the test playing the part of the
 * start-up by reporting failures, setting global flags and sending notifications. It covers three
 * outcomes: a reported failure, a start-up that runs out of time, and one that finishes.
 */
#include "app/StartupLog.h"

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/StartupFailure.h"
#include "core/mvc/ApplicationFacade.h"
#include "support/EngineFixture.h"

namespace sandbag {
namespace {

using engine::LogLevel;

TEST(StartupLog, AStepMissingAssetsFailsTheRunWithEveryErrorLoggedBefore) {
  engine::testing::EngineFixture e;
  auto* startup = engine::GameObject::Create("Run")->AddComponent<StartupLog>();
  e.Frame();
  engine::Debug::LogError("Cant load the clip battle_go");
  StartupFailure::Report("the sound clips", {"battle_go", "bgm_main1"});
  EXPECT_TRUE(startup->failed());
  EXPECT_TRUE(e.log.Contains("Start-up cannot finish: the sound clips is missing: battle_go, bgm_main1", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("logged before: Cant load the clip battle_go", LogLevel::Error));
}

TEST(StartupLog, AStartUpThatNeverFinishesAfterConsentFailsAndWaitingForConsentDoesNot) {
  engine::testing::EngineFixture e;
  auto* startup = engine::GameObject::Create("Run")->AddComponent<StartupLog>();
  // Already 5 seconds beyond the limit, so a clock running from launch would fail the check below.
  e.Run(StartupLog::kStartupLimit + 5);  // at the consent question: the player may take their time
  EXPECT_FALSE(startup->failed());
  GameGlobalData::CurGameSceneName = "Main";  // consent given, "Main" on its way
  // The limit is counted from the scene name's change: one second more than a full limit after it,
  // the run has failed.
  e.Run(StartupLog::kStartupLimit + 1);
  EXPECT_TRUE(startup->failed());
  EXPECT_TRUE(e.log.Contains("Start-up did not finish within 120 s", LogLevel::Error));
}

// The errors are kept to explain a failed start-up; a session that started must not hoard its log.
TEST(StartupLog, TheLogIsLetGoOnceTheStartUpIsOver) {
  engine::testing::EngineFixture e;
  auto* startup = engine::GameObject::Create("Run")->AddComponent<StartupLog>();
  e.Frame();
  engine::Debug::LogError("Cant load the clip battle_go");
  EXPECT_GE(startup->keptLines(), 1u);

  GameGlobalData::IsLoadingFinish = true;
  ApplicationFacade::Instance().SendNotification("CLEAR_LOADING");
  e.Frame();
  for (int i = 0; i < 100; ++i) engine::Debug::Log("Battle 1: won");
  // Zero after a hundred further lines shows that the kept errors were dropped and that nothing
  // new is being collected.
  EXPECT_EQ(startup->keptLines(), 0u);
  EXPECT_TRUE(e.log.Contains("Start-up: the loading screen is closed; the game is ready"));
  // This flag is static, so it is put back for the tests that follow.
  GameGlobalData::IsLoadingFinish = false;
}

}  // namespace
}  // namespace sandbag
