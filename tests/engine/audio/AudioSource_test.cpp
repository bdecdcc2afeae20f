/*
 * Drives one audio source through quarter-second frames and checks how its main clip, its
 * one-shots and its pause state advance with game time. The fixture puts a listener and the source
 * under test on one object; each test then gives the source something to play and looks at its
 * state, in most cases after stepping frames through `e`. The main clip and the one-shots are
 * tracked separately: isPlaying() answers for both, while time() follows the clip.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Frames of a quarter second keep the times exact.
constexpr float kStep = 0.25f;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    GameObject* go = GameObject::Create("AudioManager");
    go->AddComponent<AudioListener>();
    source = go->AddComponent<AudioSource>();
  }
  // A clip of `seconds` at 44.1 kHz.
  static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    return AudioClip::Create(name, static_cast<int>(seconds * 44100), 2, 44100, false);
  }
  // Built before the constructor body runs, so an engine exists when the body creates the object
  // and its components.
  EngineFixture e;
  AudioSource* source;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
  source->clip = Clip("ui_button", 1);
  source->Play();
  e.Frames(2, kStep);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  e.Frame(kStep);
  EXPECT_TRUE(source->isPlaying());
  e.Frame(kStep);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndGoesOn) {
  source->clip = Clip("bgm_main1", 1);
  source->loop = true;
  source->Play();
  e.Frames(5, kStep);
  EXPECT_TRUE(source->isPlaying());
  // Five steps make 1.25 s, which is one full pass of the 1 s clip plus 0.25 s.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSource) {
  auto shot = Clip("gun_tommy_ak47", 1);
  source->PlayOneShot(shot);
  e.Frames(2, kStep);
  source->PlayOneShot(shot, 0.5f);
  EXPECT_EQ(source->oneShotCount(), 2);
  e.Frames(2, kStep);  // the first has ended
  EXPECT_EQ(source->oneShotCount(), 1);
  // The second shot is 0.5 s into its 1 s here, and a one-shot alone keeps isPlaying() true
  // although Play() was not called.
  EXPECT_TRUE(source->isPlaying());
  e.Frames(2, kStep);
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeScaleZeroHoldsSources) {
  source->clip = Clip("battle_win", 1);
  source->Play();
  source->PlayOneShot(Clip("enemy_explode5", 0.25f));
  Time::timeScale = 0;
  e.Frames(8, kStep);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  EXPECT_EQ(source->oneShotCount(), 1);
  // At double speed two 0.25 s frames give 1 s of game time, just enough to finish the clip that
  // was held at 0.
  Time::timeScale = 2;
  e.Frames(2, kStep);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsAndPlayOrUnPauseGoesOn) {
  source->clip = Clip("bgm_shop", 1);
  source->Play();
  e.Frame(kStep);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  e.Frames(8, kStep);
  // On a paused source Play() resumes, so the time stays at 0.25 instead of going back to 0.
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Pause();
  source->UnPause();
  e.Frame(kStep);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->Play();  // playing: from the start again
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  source->clip = Clip("battle_run", 1);
  source->loop = true;
  source->Play();
  source->PlayOneShot(Clip("ui_select", 1));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
  GameObject* go = source->gameObject();
  go->SetActive(false);
  // Set while the object is inactive, so that the activation below finds a clip to start.
  // playOnAwake still has its default here.
  source->clip = Clip("bgm_battle_boss", 3);
  go->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->playOnAwake = false;
  go->SetActive(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EmptyClipPlaysOneSecondOfSilence) {
  // One sample at 1 Hz makes the clip last one second.
  source->clip = AudioClip::Create("", 1, 1, 1, false);
  EXPECT_FLOAT_EQ(source->clip->length(), 1);
  source->Play();
  e.Frames(3, kStep);
  EXPECT_TRUE(source->isPlaying());
  e.Frame(kStep);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, BadValuesAreKeptInRange) {
  source->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->volume(), 0);
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(e.log.Contains("PlayOneShot on AudioManager with no clip", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
