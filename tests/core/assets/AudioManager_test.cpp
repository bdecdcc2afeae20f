/*
 * Tests the audio manager on a package of generated clips, with game time advanced by hand. Load
 * packs the clips, starts the bundles, binds the two switches to fields of the fixture and calls
 * Init, then runs frames until the finish message or the report of missing clips arrives. Playback
 * is then observed on three groups of sources: the pool for one-shot sounds, the sources kept by
 * clip name and the music sources. The manager is one shared instance that outlives a test, while
 * its sources hang on an engine object that can be destroyed.
 */
#include "core/assets/AudioManager.h"

#include <gtest/gtest.h>

#include "combat/battle/TimerBattleManager.h"
#include "core/assets/AudioClipList.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/audio/AudioListener.h"
#include "tests/core/assets/ManagerFixture.h"
#include "tests/core/mvc/MvcFixture.h"
#include "tools/sound/WaveSynth.h"

namespace {

using Game::ABSystem::testing::ManagerFixture;
using Mvc::testing::RecordingMediator;

// Samples per second of the generated clips, so a clip of 0.5 s takes 500 samples.
constexpr int kRate = 1000;

// A package of the 66 clips, each 0.5 s long but "battle_win" (3 s); the
// ones in `left out` are not packed.
class AudioFixture : public ManagerFixture {
 protected:
  void Pack(const std::set<std::string>& leftOut = {}) {
    auto add = [&](const auto& names, std::string_view extension) {
      for (std::string_view listed : names) {
        std::string name(listed);
        if (leftOut.contains(name)) continue;
        float seconds = name == "battle_win" ? 3.0f : 0.5f;
        // All samples are zero: the tests look at lengths and playback state, not at what is
        // heard.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 0);
        std::vector<std::uint8_t> wav = sound::WavFile(samples, kRate);
        package.Asset(AudioClipList::BundlePath(name, extension), "clip", {}, std::string(wav.begin(), wav.end()));
      }
    };
    add(AudioClipList::mp3Names, AudioClipList::kMp3Extension);
    add(AudioClipList::wavNames, AudioClipList::kWavExtension);
    package.Write();
  }

  // Packs, binds the switches to `sound` and `music`, loads every clip.
  void Load(const std::set<std::string>& leftOut = {}) {
    Pack(leftOut);
    Start();
    // The manager asks these functions for the settings, so a test changes a setting by assigning
    // the field. Sources already playing follow when SwitchSound or SwitchMusic is called.
    audio.BindSwitches({[this] { return sound; }, [this] { return music; }});
    // Registered before Init, so that the finish message cannot come unheard.
    ApplicationFacade::Instance().RegisterMediator(finish);
    audio.Init([this](const std::vector<std::string>& missing) { missingReports.push_back(missing); });
    // Stops at the first outcome of either kind. The limit of 60 frames turns a load that never
    // ends into a failed check instead of a hang.
    for (int i = 0; i < 60 && finish->received.empty() && missingReports.empty(); ++i) e.Frame();
  }

  // Needs at least one music source, since front() of an empty list is undefined.
  engine::AudioSource* Bgm() { return audio.audioBgmList().front(); }

  AudioManager& audio = AudioManager::Instance();
  bool sound = true;
  bool music = true;
  std::shared_ptr<RecordingMediator> finish =
      std::make_shared<RecordingMediator>("AudioFinish", std::vector<std::string>{"LOAD_AUDIO_FINISH"});
  // One entry for each report, so the size also tells how often the callback came.
  std::vector<std::vector<std::string>> missingReports;
};

TEST_F(AudioFixture, AllClipsLoadOnceWithTheirSourcesAndStartTheMenuMusic) {
  Load();
  ASSERT_EQ(finish->received.size(), 1u);
  EXPECT_EQ(audio.loadIndex(), 66);
  EXPECT_TRUE(audio.MissingClips().empty());
  ASSERT_NE(audio.obj(), nullptr);
  EXPECT_EQ(audio.obj()->name(), "AudioManager");
  EXPECT_NE(audio.obj()->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_EQ(audio.audioSourceList().size(), 20u);
  EXPECT_EQ(audio.audioBgmList().size(), 4u);
  for (engine::AudioSource* source : audio.audioSourceList()) EXPECT_FALSE(source->playOnAwake);
  EXPECT_FLOAT_EQ(audio.GetAudioClip("battle_win")->length(), 3.0f);

  // Music starts a short while after it is asked for, so its state is checked 0.25 s later.
  e.Run(0.25f);
  EXPECT_TRUE(Bgm()->isPlaying());
  EXPECT_TRUE(Bgm()->loop);
  EXPECT_EQ(Bgm()->clip->name(), "bgm_main1");
  e.Frames(20);
  EXPECT_EQ(finish->received.size(), 1u);
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioFixture, MissingClipsAreNamedAndReportedInsteadOfFinishing) {
  Load({"battle_win", "enemy_explode5"});
  // Load ended through the report here: a single missing clip is enough to hold back the finish
  // message.
  EXPECT_TRUE(finish->received.empty());
  ASSERT_EQ(missingReports.size(), 1u);
  EXPECT_EQ(missingReports[0], (std::vector<std::string>{"battle_win", "enemy_explode5"}));
  EXPECT_TRUE(e.log.Contains("clip battle_win could not be loaded"));
  EXPECT_TRUE(e.log.Contains("these clips are missing: battle_win, enemy_explode5"));
}

TEST_F(AudioFixture, AClipNotLoadedPlaysAsASilentClip) {
  Load({"battle_win"});
  // A caller gets a usable clip instead of null, together with a log entry naming the missing one.
  auto clip = audio.GetAudioClip("battle_win");
  EXPECT_TRUE(e.log.Contains("GetAudioClip name is null battle_win"));
  EXPECT_EQ(clip->name(), "");
  EXPECT_EQ(clip->samples(), 1);
  EXPECT_EQ(clip->frequency(), 1);
  audio.PlaySound("battle_win");
  EXPECT_TRUE(audio.audioSourceList().front()->isPlaying());
  int calls = 0;
  audio.SoundFinishCallBack("battle_win", [&] { ++calls; });
  // One sample at a frequency of 1 lasts 1 s, so the callback is due just after that.
  e.Run(1.2f);
  EXPECT_EQ(calls, 1);
}

// Every gate, with sound and music each on and off.
struct GateCase {
  bool sound;
  bool music;
};

class AudioGates : public AudioFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AudioGates, EachKindOfPlaybackFollowsItsSwitch) {
  sound = GetParam().sound;
  music = GetParam().music;
  Load();
  EXPECT_EQ(audio.volumeSound(), sound ? 1.0f : 0.0f);

  e.Run(0.25f);  // the menu music
  EXPECT_EQ(Bgm()->isPlaying(), music);
  // Stopped by hand, because menu music still playing would make the next check pass without
  // PlayBgm doing anything.
  Bgm()->Stop();
  audio.PlayBgm("bgm_battle_boss");
  e.Run(0.25f);
  EXPECT_EQ(Bgm()->isPlaying(), music);

  audio.PlaySound("ui_select");
  EXPECT_EQ(audio.audioSourceList().front()->isPlaying(), sound);
  audio.PlaySpeciSound("enemy_Shoot");
  // With sound off there may be no source under this name, so the pointer is tested first.
  EXPECT_EQ(audio.FindSpeciSource("enemy_Shoot") != nullptr && audio.FindSpeciSource("enemy_Shoot")->isPlaying(),
            sound);
  EXPECT_EQ(audio.PlaySpeciSound("battle_run", true), sound);
  EXPECT_EQ(audio.PlaySpeciSoundFinishPlay("ui_button"), sound);

  int calls = 0;
  audio.SoundFinishCallBack("battle_win", [&] { ++calls; });
  // No null test is needed here, as the named source exists after this call even with sound off;
  // it just does not play.
  EXPECT_EQ(audio.FindSpeciSource("battle_win")->isPlaying(), sound);
  // The callback follows the clip's length whether it is heard or not: nothing after 2.9 s, one
  // call by 3.15 s. Game steps that hang on the end of a sound thus go on with sound off.
  e.Run(2.9f);
  EXPECT_EQ(calls, 0);
  e.Run(0.25f);  // 3 s and the margin
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(audio.FindSpeciSource("battle_win")->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SoundAndMusic, AudioGates,
                         ::testing::Values(GateCase{true, true}, GateCase{true, false}, GateCase{false, true},
                                           GateCase{false, false}),
                         [](const auto& info) {
                           // Gives instances names such as SoundOnMusicOff; gtest accepts no
                           // spaces or punctuation in them.
                           return std::string(info.param.sound ? "SoundOn" : "SoundOff") +
                                  (info.param.music ? "MusicOn" : "MusicOff");
                         });

TEST_F(AudioFixture, MusicTurnedOnLaterWaitsForTheNextPlayBgm) {
  music = false;
  Load();
  audio.PlayBgm("bgm_main1");
  // The flag changes right after the refused call, still within the usual start delay, and nothing
  // plays. The switch is thus read when PlayBgm is called, not when the music would start.
  music = true;
  e.Run(0.5f);
  EXPECT_FALSE(Bgm()->isPlaying());
  audio.PlayBgm("bgm_main1");
  e.Run(0.25f);
  EXPECT_TRUE(Bgm()->isPlaying());
}

TEST_F(AudioFixture, TheLaterOfTwoQuickMusicCallsEndsUpPlaying) {
  Load();
  e.Run(0.25f);
  audio.PlayBgm("bgm_battle_boss");
  e.Run(0.1f);
  // Each call keeps its own delay, and the later one does not cancel the earlier. The boss music
  // asked for at 0 s is playing at 0.2 s; the menu music asked for at 0.1 s replaces it by 0.35 s.
  audio.PlayBgm("bgm_main1");
  e.Run(0.1f);
  EXPECT_EQ(Bgm()->clip->name(), "bgm_battle_boss");
  e.Run(0.15f);
  EXPECT_EQ(Bgm()->clip->name(), "bgm_main1");
  EXPECT_TRUE(Bgm()->isPlaying());
}

TEST_F(AudioFixture, TheOneShotPoolGrowsWhenEverySourceIsBusy) {
  Load();
  // Twenty plays occupy the 20 sources, and the twenty-first finds none free and adds one.
  for (int i = 0; i < 21; ++i) audio.PlaySound("gun_tommy_ak47");
  EXPECT_EQ(audio.audioSourceList().size(), 21u);
  for (engine::AudioSource* source : audio.audioSourceList()) EXPECT_TRUE(source->isPlaying());
  // The clips of 0.5 s are over by now, so the next play reuses a source and the pool stays at 21.
  e.Run(0.6f);
  audio.PlaySound("gun_tommy_ak47");
  EXPECT_EQ(audio.audioSourceList().size(), 21u);
}

TEST_F(AudioFixture, ANamedSourceStillPlayingRefusesANewStartAndItsCallback) {
  Load();
  EXPECT_TRUE(audio.PlaySpeciSound("battle_boss_warning", false));
  // The refused call must leave the running sound alone: had its loop flag been applied, the sound
  // would not end.
  EXPECT_FALSE(audio.PlaySpeciSound("battle_boss_warning", true));
  EXPECT_FALSE(audio.FindSpeciSource("battle_boss_warning")->loop);
  EXPECT_FALSE(audio.PlaySpeciSoundFinishPlay("battle_boss_warning"));
  int calls = 0;
  // The callback of a refused start is dropped, not delayed: there is still no call after 1 s,
  // twice the length of the clip.
  audio.SoundFinishCallBack("battle_boss_warning", [&] { ++calls; });
  e.Run(1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(audio.PlaySpeciSoundFinishPlay("battle_boss_warning"));
}

TEST_F(AudioFixture, WithSoundOffASecondCallDuringTheSilentWaitDoesNothing) {
  sound = false;
  Load();
  std::vector<std::string> calls;
  audio.SoundFinishCallBack("battle_fail", [&] { calls.push_back("first"); });
  e.Run(0.3f);
  // The silent wait lasts the 0.5 s of the clip. This call at 0.3 s falls into it and is dropped
  // without extending it, so "first" has come by 0.7 s. The name is then free again, and "third"
  // arrives within the next 0.6 s.
  audio.SoundFinishCallBack("battle_fail", [&] { calls.push_back("second"); });
  e.Run(0.4f);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  audio.SoundFinishCallBack("battle_fail", [&] { calls.push_back("third"); });
  e.Run(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(AudioFixture, AnEndOfSoundCallbackWaitsForThePausedBattle) {
  Load();
  int calls = 0;
  audio.SoundFinishCallBack("battle_win", [&] { ++calls; });
  e.Run(1.0f);
  // The sound plays out during the pause, but the wait for its end stands still. One of 3 s has
  // passed, so about 2 s remain after the resume: no call at 1.9 s, one by 2.2 s.
  TimerBattleManager::Instance().PauseAllTimer();
  e.Run(4.0f);
  EXPECT_FALSE(audio.FindSpeciSource("battle_win")->isPlaying());
  EXPECT_EQ(calls, 0);
  TimerBattleManager::Instance().ResumeAllTimer();
  e.Run(1.9f);
  EXPECT_EQ(calls, 0);
  e.Run(0.3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioFixture, SilencedSourcesComeBackOnlyWhenPooled) {
  Load();
  audio.PlaySpeciSound("battle_run", true);
  // This sets volumes to 0 and lets the sources play on, which is why isPlaying stays true.
  audio.StopAllAudio();
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.0f);
  EXPECT_TRUE(audio.FindSpeciSource("battle_run")->isPlaying());
  // Taking a source from the pool sets its volume again; the named source stays silent until a
  // volume is set for it.
  audio.PlaySound("ui_button");
  EXPECT_EQ(audio.audioSourceList().front()->volume(), 1.0f);
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.0f);
  audio.SetPlaySpeciVolume("battle_run", 0.5f);
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.5f);
  // The named source takes the second value, 0.8, and the music source neither of the two.
  audio.SetAllVolume(0.3f, 0.8f);
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.8f);
  EXPECT_EQ(Bgm()->volume(), 1.0f);
  // Silences the source alone; volumeBgm keeps the level of 1.
  audio.StopBGM();
  EXPECT_EQ(Bgm()->volume(), 0.0f);
  EXPECT_EQ(audio.volumeBgm(), 1.0f);
}

TEST_F(AudioFixture, StoppingByNameStopsOnlyTheFirstPooledSourceOfThatClip) {
  Load();
  e.Run(0.25f);
  audio.PlaySound("enemy_Shoot");
  audio.PlaySound("enemy_Shoot");
  audio.PlaySpeciSound("enemy_Shoot", false);
  // The pool is searched from the front and the search ends at the first match, so the second copy
  // and the named source play on. StopAllSound then reaches both but leaves the music.
  audio.StopSound("enemy_Shoot");
  EXPECT_FALSE(audio.audioSourceList()[0]->isPlaying());
  EXPECT_TRUE(audio.audioSourceList()[1]->isPlaying());
  EXPECT_TRUE(audio.FindSpeciSource("enemy_Shoot")->isPlaying());
  audio.StopAllSound();
  EXPECT_FALSE(audio.audioSourceList()[1]->isPlaying());
  EXPECT_FALSE(audio.FindSpeciSource("enemy_Shoot")->isPlaying());
  EXPECT_TRUE(Bgm()->isPlaying());
}

// The settings and pause screens set the flag, then flip the switch.
TEST_F(AudioFixture, SoundSwitchedOnAfterAMutedLaunchPlaysAtFullVolumeAndOffSilencesWhatPlays) {
  sound = false;
  Load();
  EXPECT_EQ(audio.volumeSound(), 0.0f);
  sound = true;
  // The sound level has been 0 since the muted launch. This call raises it, so the next pooled
  // source plays at 1.
  audio.SwitchSound(true);
  audio.PlaySound("ui_select");
  EXPECT_EQ(audio.audioSourceList().front()->volume(), 1.0f);
  audio.PlaySpeciSound("battle_run", true);
  sound = false;
  audio.SwitchSound(false);
  EXPECT_EQ(audio.volumeSound(), 0.0f);
  EXPECT_EQ(audio.audioSourceList().front()->volume(), 0.0f);
  EXPECT_EQ(audio.FindSpeciSource("battle_run")->volume(), 0.0f);
  EXPECT_EQ(Bgm()->volume(), 1.0f);  // the music is the music switch's
}

TEST_F(AudioFixture, MusicSwitchedOnStartsTheMusicLastAskedForUnlessABattleHoldsItPaused) {
  music = false;
  Load();  // the menu music was asked for and not played
  e.Run(0.5f);
  EXPECT_FALSE(Bgm()->isPlaying());
  music = true;
  // The request refused at launch was remembered, so the music starts without another PlayBgm.
  audio.SwitchMusic(true);
  e.Run(0.25f);
  ASSERT_TRUE(Bgm()->isPlaying());
  EXPECT_EQ(Bgm()->clip->name(), "bgm_main1");
  EXPECT_EQ(Bgm()->volume(), 1.0f);

  audio.SwitchMusic(false);
  EXPECT_EQ(Bgm()->volume(), 0.0f);
  float at = Bgm()->time();
  e.Run(0.5f);
  audio.SwitchMusic(true);  // it went on silently and is heard again, not restarted
  EXPECT_EQ(Bgm()->volume(), 1.0f);
  EXPECT_GT(Bgm()->time(), at);

  audio.PauseBGM();  // a battle starts
  // Switching off and on gives the volume back but must not start the source, or the music would
  // return in the middle of the pause.
  audio.SwitchMusic(false);
  audio.SwitchMusic(true);
  e.Run(0.5f);
  EXPECT_FALSE(Bgm()->isPlaying());
  EXPECT_EQ(Bgm()->volume(), 1.0f);
}

// The audio object goes with every source on it while sounds play of all four kinds. Each operation
// then skips the dead sources and forgets them, and a sound asked for again gets a new source.
TEST_F(AudioFixture, SourcesWhoseObjectIsGoneAreDroppedAndMadeAgainWhenNeeded) {
  Load();
  e.Run(0.25f);
  audio.PlaySound("enemy_Shoot");
  audio.PlaySpeciSound("battle_frequentDeath", true);
  audio.PlaySpeciSound("enemy_bullet1");
  int calls = 0;
  audio.SoundFinishCallBack("battle_win", [&] { ++calls; });
  engine::Object::Destroy(audio.obj());
  // The frame lets the destruction take effect; after it obj() reads null.
  e.Frame();
  ASSERT_EQ(audio.obj(), nullptr);

  audio.StopAllSound();
  audio.StopSound("enemy_Shoot");
  audio.SetPlaySpeciVolume("battle_frequentDeath", 0.5f);
  audio.StopSpeciSound("battle_frequentDeath");
  audio.StopAllAudio();
  audio.SetAllVolume(1, 1);
  audio.PauseBGM();
  audio.StopBGM();
  audio.SetBgmVolume(1);
  audio.SwitchMusic(true);
  audio.SwitchSound(true);
  EXPECT_TRUE(audio.audioSourceList().empty());
  EXPECT_TRUE(audio.audioBgmList().empty());
  EXPECT_EQ(audio.FindSpeciSource("battle_frequentDeath"), nullptr);
  // The wait does not depend on the source, so the callback for the 3 s clip still comes although
  // its source is gone.
  e.Run(3.2f);
  EXPECT_EQ(calls, 1) << "the end of the sound is still reported";

  audio.PlaySound("enemy_Shoot");
  // The pool is not filled up to 20 again; one source is made for the one sound.
  ASSERT_EQ(audio.audioSourceList().size(), 1u);
  EXPECT_TRUE(audio.audioSourceList().front()->isPlaying());
  EXPECT_TRUE(audio.PlaySpeciSound("battle_frequentDeath", true));
  EXPECT_TRUE(audio.FindSpeciSource("battle_frequentDeath")->isPlaying());
  // Playing a sound also brought back the audio object with its listener, without another Init.
  ASSERT_NE(audio.obj(), nullptr);
  EXPECT_NE(audio.obj()->GetComponent<engine::AudioListener>(), nullptr);
}

}  // namespace
