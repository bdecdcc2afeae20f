// The clips the build ships, loaded the game's way.

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioClipList.h"
#include "core/assets/AudioManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"
#include "tests/core/mvc/MvcFixture.h"

namespace {

// Starts the bundles and the audio manager on the current engine; true once the clips are in and
// "LOAD_AUDIO_FINISH" came once.
bool LoadShippedClips(engine::testing::EngineFixture& e, const std::string& probeName) {
  auto finish =
      std::make_shared<Mvc::testing::RecordingMediator>(probeName, std::vector<std::string>{"LOAD_AUDIO_FINISH"});
  ApplicationFacade::Instance().RegisterMediator(finish);
  bool ready = false;
  Game::ABSystem::AssetBundleManager::Instance()->Init([&] { ready = true; });
  e.Frame();
  EXPECT_TRUE(ready);
  AudioManager::Instance().Init();
  for (int i = 0; i < 120 && finish->received.empty(); ++i) e.Frame();
  e.Frames(5);
  ApplicationFacade::Instance().RemoveMediator(probeName);
  EXPECT_EQ(finish->received.size(), 1u) << "missing: " << AudioManager::Instance().MissingClips().size();
  return finish->received.size() == 1;
}

TEST(ShippedAudio, EveryClipLoadsAndTheFinishIsSentOnce) {
  engine::testing::EngineFixture e;
  ASSERT_NE(std::getenv("SANDBAG_PACKAGE"), nullptr) << "the tests run on the build's package";
  ASSERT_TRUE(LoadShippedClips(e, "AudioFinish"));
  AudioManager& audio = AudioManager::Instance();
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
  EXPECT_GT(audio.GetAudioClip("battle_win")->length(), 2.0f);
  EXPECT_LT(audio.GetAudioClip("gun_tommy_ak47")->length(), 0.5f);
}

// A second run in the same process, as a bot plays them: a new engine, with none of the first one's
// objects, while the manager lives on with sources of the first run still in its lists.
TEST(ShippedAudio, ASecondRunLoadsAgainAndPlaysOnItsOwnSources) {
  AudioManager& audio = AudioManager::Instance();
  audio.BindSwitches({[] { return true; }, [] { return true; }});
  {
    engine::testing::EngineFixture first;
    ASSERT_TRUE(LoadShippedClips(first, "FirstRun"));
    audio.PlaySound("enemy_Shoot");
    ASSERT_TRUE(audio.PlaySpeciSound("battle_frequentDeath", true));
  }
  engine::testing::EngineFixture second;
  audio.StopAllSound();
  ASSERT_TRUE(LoadShippedClips(second, "SecondRun"));
  EXPECT_EQ(audio.audioSourceList().size(), 20u);
  EXPECT_EQ(audio.audioBgmList().size(), 4u);
  EXPECT_EQ(audio.FindSpeciSource("battle_frequentDeath"), nullptr);
  second.Run(0.25f);
  EXPECT_TRUE(audio.audioBgmList().front()->isPlaying());
  EXPECT_TRUE(audio.PlaySpeciSound("battle_frequentDeath", true));
  audio.StopAllSound();
  EXPECT_FALSE(audio.FindSpeciSource("battle_frequentDeath")->isPlaying());
  EXPECT_EQ(second.log.Count(engine::LogLevel::Error), 0);
}

// The whole game twice in one process, back to the menu each time while a named sound loops.
TEST(ShippedAudio, TheWayBackToTheMenuOfASecondGameStopsItsSoundsAndPlaysTheMenuMusic) {
  AudioManager& audio = AudioManager::Instance();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    game::testing::GameFixture game;
    ASSERT_TRUE(game.StartUp());
    game.Run(1);
    audio.PlaySound("enemy_Shoot");
    ASSERT_TRUE(audio.PlaySpeciSound("battle_frequentDeath", true));
    ApplicationFacade::Instance().SendNotification("GAME_MAIN");
    EXPECT_FALSE(audio.FindSpeciSource("battle_frequentDeath")->isPlaying());
    game.Run(0.5f);
    ASSERT_FALSE(audio.audioBgmList().empty());
    EXPECT_TRUE(audio.audioBgmList().front()->isPlaying());
    EXPECT_EQ(audio.audioBgmList().front()->clip->name(), "bgm_main1");
  }
}

}  // namespace
