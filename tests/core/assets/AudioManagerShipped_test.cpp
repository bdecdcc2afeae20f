// The clips the build ships, loaded the game's way.

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/assets/AssetBundleManager.h"
#include "core/assets/AudioClipList.h"
#include "core/assets/AudioManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "support/EngineFixture.h"
#include "tests/core/mvc/MvcFixture.h"

namespace {

TEST(ShippedAudio, EveryClipLoadsAndTheFinishIsSentOnce) {
  engine::testing::EngineFixture e;
  ASSERT_NE(std::getenv("SANDBAG_PACKAGE"), nullptr) << "the tests run on the build's package";
  auto finish =
      std::make_shared<Mvc::testing::RecordingMediator>("AudioFinish", std::vector<std::string>{"LOAD_AUDIO_FINISH"});
  ApplicationFacade::Instance().RegisterMediator(finish);
  bool ready = false;
  Game::ABSystem::AssetBundleManager::Instance()->Init([&] { ready = true; });
  e.Frame();
  ASSERT_TRUE(ready);
  AudioManager& audio = AudioManager::Instance();
  audio.Init();
  for (int i = 0; i < 120 && finish->received.empty(); ++i) e.Frame();
  ASSERT_EQ(finish->received.size(), 1u) << "missing: " << audio.MissingClips().size();
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
  EXPECT_GT(audio.GetAudioClip("battle_win")->length(), 2.0f);
  EXPECT_LT(audio.GetAudioClip("gun_tommy_ak47")->length(), 0.5f);
}

}  // namespace
