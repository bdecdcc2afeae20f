/*
 * Checks the lines RunLog writes, once through a complete headless run and once by sending it
 * battle notifications by hand. Both tests read a memory sink and mostly count lines by their
 * start, so a line logged twice fails just as a missing one does.
 */
#include "app/RunLog.h"

#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "meta/levels/LevelManager.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace sandbag {
namespace {

int LinesStartingWith(const engine::MemoryLogSink& log, std::string_view start) {
  int count = 0;
  for (const engine::LogEntry& entry : log.Entries()) count += entry.message.starts_with(start) ? 1 : 0;
  return count;
}

TEST(RunLog, AHeadlessRunLogsItsScreensAndOneStatusLineEveryTenSecondsAndNoFrameCounts) {
  engine::TempFolder folder;
  engine::MemoryLogSink log;
  RunOptions options;
  options.seconds = 25;
  options.dataFolder = folder.Path().string();
  options.privacyAnswer = PrivacyAnswer::Accept;
  options.logLevel = engine::LogLevel::None;
  ASSERT_EQ(RunHeadless(options), 0);

  EXPECT_EQ(LinesStartingWith(log, "Screen: ui_mainview shown"), 1);
  // In 25 seconds the ten-second mark passes twice, at 0:10 and 0:20.
  EXPECT_EQ(LinesStartingWith(log, "Status at "), 2);
  EXPECT_TRUE(log.Contains("Status at 0:20: GAME_SIGNIN; showing ui_mainview"));
  EXPECT_TRUE(log.Contains("; 100 gold, 0 diamonds, 30 energy"));
  EXPECT_EQ(LinesStartingWith(log, "frame "), 0);
}

TEST(RunLog, TheBattleFlowIsLoggedAsAPlayerLivesIt) {
  game::testing::GameFixture game;
  engine::GameObject* run = engine::GameObject::Create("Run");
  // Keeps the logger's object alive through the scene loads of the start-up that follows.
  engine::Object::DontDestroyOnLoad(run);
  run->AddComponent<RunLog>();
  ASSERT_TRUE(game.StartUp());
  // The won and given-up lines name the selected level, so it is fixed at 1 first.
  LevelManager::Instance().SetCurSelectLv(1);
  struct Step {
    const char* notification;
    const char* body;
    const char* logged;
  };
  for (const Step& step : {Step{"GAME_PAUSE", "", "Battle: paused"},
                           Step{"GAME_CONTINUE", "pause", "Battle: resumed"},
                           Step{"GAME_SUCCESS", "", "Battle: level 1 won"},
                           Step{"GAME_RETURN", "", "Battle: level 1 given up for the menu"}}) {
    // Emptied before each step, so the count of one belongs to this notification alone.
    game.log.Clear();
    ApplicationFacade::Instance().SendNotification(step.notification, engine::Value(step.body));
    EXPECT_EQ(LinesStartingWith(game.log, step.logged), 1) << step.notification;
  }
}

}  // namespace
}  // namespace sandbag
