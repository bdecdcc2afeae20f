/*
 * Plays the pause screen inside a running game: a battle is entered, paused from the HUD, and the
 * buttons and sliders of the screen are used as a player would. The effects are read where they
 * land, in the global game state, the camera, the audio manager and the native layer, which
 * records vibrations and the advert. Probes count the messages sent, so a probe has to exist
 * before the press that sends them.
 */
#include "combat_screens/pause/PauseViewMediator.h"

#include <gtest/gtest.h>

#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/pause/PauseView.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "meta/menu/MainView.h"
#include "services/VibrateUtil.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// A battle running behind the HUD, paused from its pause button.
class PauseFlow : public screens::testing::ScreenFlow {
 protected:
  PauseView* PauseTheBattle() {
    auto* hud = EnterBattle();
    // Registered before the click, so the message is counted even if it is sent during the click
    // itself.
    auto probe = Probe({"PAUSE_VIEW_INIT"});
    hud->component->btn_pause->onClick.Invoke();
    EXPECT_TRUE(game.RunUntil([&] { return probe->Count("PAUSE_VIEW_INIT") > 0; }));
    return ScreenFixture::ViewOf<PauseView>();
  }
  // Tests the whole chain of parents, so a button inside a hidden group counts as not shown.
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeInHierarchy(); }
};

TEST_F(PauseFlow, ResumingHidesTheScreenAndItsNativeAdAndTheBattleGoesOn) {
  PauseView* pause = PauseTheBattle();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(GameGlobalData::GameState, "GAME_PAUSE");
  EXPECT_TRUE(GameManager::EnemyFsmMgr()->isPause());
  EXPECT_EQ(pause->component->txt_title->text(), LanguageConfig::Pause);
  EXPECT_EQ(pause->component->txt_close->text(), LanguageConfig::continueGame);
  // The native advert is checked after half a second, not right after the screen opens; its
  // removal gets the same time below.
  game.Run(0.5f);
  EXPECT_TRUE(game.native.nativeAdVisible());

  auto probe = Probe({"GAME_CONTINUE"});
  Press(pause->component->btn_close);
  ASSERT_EQ(probe->Count("GAME_CONTINUE"), 1);
  // The message body tells listeners that the battle goes on from the pause screen.
  EXPECT_EQ(probe->last["GAME_CONTINUE"]->Body().AsString(), "pause");
  EXPECT_FALSE(pause->IsShow);
  EXPECT_FALSE(GameManager::EnemyFsmMgr()->isPause());
  game.Run(0.5f);
  EXPECT_FALSE(game.native.nativeAdVisible());
}

TEST_F(PauseFlow, QuittingEndsTheBattleAndReturnsToTheMenu) {
  PauseView* pause = PauseTheBattle();
  auto probe = Probe({"GAME_RETURN", "GAME_MAIN", "MAIN_VIEW_INIT"});
  Press(pause->component->btn_back);
  EXPECT_EQ(probe->Count("GAME_RETURN"), 1);
  EXPECT_EQ(probe->Count("GAME_MAIN"), 1);
  // The menu arrives over several frames, whereas the two messages above are sent during the press
  // itself.
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("MAIN_VIEW_INIT") > 0; }));
  EXPECT_FALSE(ScreenFixture::ViewOf<BattleView>()->IsShow);
  EXPECT_FALSE(pause->IsShow);
  game.Run(0.5f);
  EXPECT_FALSE(game.native.nativeAdVisible());
}

TEST_F(PauseFlow, TheVibrationSwitchActsOnTheNextVibration) {
  PauseView* pause = PauseTheBattle();
  PauseViewComponent& c = *pause->component;
  ASSERT_TRUE(Shown(c.btn_shakeOn));
  Press(c.btn_shakeOn);
  EXPECT_FALSE(GameGlobalData::IsShake);
  EXPECT_TRUE(Shown(c.btn_shakeOff));
  EXPECT_FALSE(Shown(c.btn_shakeOn));
  // The recorded vibrations are compared with this count, so any from earlier in the battle do not
  // matter.
  std::size_t before = game.native.vibrations().size();
  VibrateUtil::Heavy();
  // Gives a vibration time to reach the native layer; without the wait, an unchanged count would
  // prove nothing.
  game.Run(0.5f);
  EXPECT_EQ(game.native.vibrations().size(), before);
  Press(c.btn_shakeOff);
  EXPECT_TRUE(GameGlobalData::IsShake);
  VibrateUtil::Heavy();
  game.Run(0.5f);
  EXPECT_GT(game.native.vibrations().size(), before);
}

TEST_F(PauseFlow, TheSlidersSetTheLookAndTheScopeSensitivityAndTheirLabels) {
  PauseView* pause = PauseTheBattle();
  PauseViewComponent& c = *pause->component;
  CameraManager& camera = CameraManager::Instance();
  // The sliders open at the values the camera holds, before anything is moved.
  EXPECT_EQ(c.slider_sensitivity->value(), camera.GetSensitivity());
  EXPECT_EQ(c.sniperSlider_sensitivity->value(), camera.GetSniperSensitivity()->settingSentivity);
  // Setting a value fires the slider's change handler, which passes it to the camera and writes
  // the label with one decimal.
  c.slider_sensitivity->SetValue(0.8f);
  c.sniperSlider_sensitivity->SetValue(0.3f);
  EXPECT_FLOAT_EQ(camera.GetSensitivity(), 0.8f);
  EXPECT_EQ(c.slider_value->text(), "0.8");
  EXPECT_FLOAT_EQ(camera.GetSniperSensitivity()->settingSentivity, 0.3f);
  EXPECT_EQ(c.sniperSslider_value->text(), "0.3");
}

// Launched with sound and music off.
class MutedPauseFlow : public PauseFlow {
 protected:
  // Stored before the game starts, so the launch itself reads the muted settings.
  void BeforeStartUp() override {
    GamePrefsHelper::Instance().SetSound(false);
    GamePrefsHelper::Instance().SetMusic(false);
  }
};

TEST_F(MutedPauseFlow, SoundTurnedOnIsHeardAtFullVolumeAndMusicWaitsForTheMenu) {
  AudioManager& audio = AudioManager::Instance();
  // Confirms that the muted launch took effect; otherwise the later check for full volume could
  // pass without the button.
  ASSERT_EQ(audio.volumeSound(), 0.0f);
  PauseView* pause = PauseTheBattle();
  PauseViewComponent& c = *pause->component;
  ASSERT_TRUE(Shown(c.btn_soundOff));
  Press(c.btn_soundOff);
  EXPECT_TRUE(GameGlobalData::isSound);
  EXPECT_EQ(audio.volumeSound(), 1.0f);
  audio.PlaySpeciSound("battle_hit", false);
  // Checks the source as well as the manager's setting, since the source is what is heard.
  EXPECT_EQ(audio.FindSpeciSource("battle_hit")->volume(), 1.0f);

  Press(c.btn_musicOff);  // the battle holds the music paused
  EXPECT_TRUE(GameGlobalData::isMusic);
  // Turning music on changes the setting but must not start the track while the battle is paused.
  game.Run(0.5f);
  EXPECT_FALSE(audio.audioBgmList().front()->isPlaying());
  Press(c.btn_back);  // the menu's music starts
  game.Run(0.5f);
  EXPECT_TRUE(audio.audioBgmList().front()->isPlaying());
  EXPECT_EQ(audio.audioBgmList().front()->volume(), 1.0f);
}

TEST_F(PauseFlow, SoundTurnedOffSilencesWhatPlays) {
  AudioManager& audio = AudioManager::Instance();
  // A looping sound started before the pause gives the switch a live source to silence.
  audio.PlaySpeciSound("battle_run", true);
  PauseView* pause = PauseTheBattle();
  Press(pause->component->btn_soundOn);
  EXPECT_FALSE(GameGlobalData::isSound);
  // The volume drops on the existing source, so the loop falls silent without being started again.
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.0f);
  Press(pause->component->btn_musicOn);
  EXPECT_EQ(audio.audioBgmList().front()->volume(), 0.0f);
}

}  // namespace
