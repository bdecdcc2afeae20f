/*
 * Loads the shared sprite table inside a full screen fixture and looks names up in it. Init only
 * starts the load; a message announces the end, and lookups belong after that. The second test
 * skips Init to show what an early lookup gets.
 */
#include "core/assets/SpriteComponentManager.h"

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"

namespace {

using engine::LogLevel;
using screens::testing::ScreenFixture;

TEST(SpriteComponentManager, LoadsTheSharedTableUnderLayer70AndSaysSo) {
  ScreenFixture s;
  // Set up before Init, so the message cannot slip past it.
  auto probe = s.Probe({"LOAD_SPRITECOMPONENT_FINISH"});
  SpriteComponentManager& sprites = SpriteComponentManager::Instance();
  sprites.Init();
  ASSERT_TRUE(s.RunUntil([&] { return probe->Count("LOAD_SPRITECOMPONENT_FINISH") > 0; }));
  EXPECT_EQ(probe->Count("LOAD_SPRITECOMPONENT_FINISH"), 1);
  EXPECT_EQ(sprites.spriteResComponent->transform()->parent(), UIViewManager::Instance().GetLayerTran(70));
  // The names the daily missions ask for, and the prefix form.
  for (const char* name : {"Main-Ui_shouye_jinbi_1", "Main-Ui_shouye_zuanshi_1", "Common-Ui_guanbi_bg_1",
                           "Task-Ui_renwu_bg_1", "Task-Ui_renwu_bg_0", "Task-Ui_renwu_bg_2", "1"}) {
    auto sprite = sprites.GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_GT(sprite->rect.width, 0) << name;
  }
  // A missed lookup logs an error, so zero errors also covers the names above.
  EXPECT_EQ(s.log.Count(LogLevel::Error), 0);
}

TEST(SpriteComponentManager, ALookupBeforeTheTableHasLoadedIsLoggedAndAnswersNothing) {
  ScreenFixture s;
  EXPECT_EQ(SpriteComponentManager::Instance().GetSprite("Wheel-1"), nullptr);
  EXPECT_TRUE(s.log.Contains("Sprite key is null:Wheel-1", LogLevel::Error));
}

}  // namespace
