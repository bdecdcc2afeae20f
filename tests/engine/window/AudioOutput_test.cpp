/*
 * Checks what the audio output gathers from the scene's sources and how it opens a device. Collect
 * needs no device: it turns playing sources into mixer sounds, using decoded samples that were
 * kept for the clips beforehand. The two tests of Open depend on environment settings made before
 * the call.
 */
#include "engine/window/AudioOutput.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/window/SceneContents.h"
#include "support/EngineFixture.h"
#include "support/TestDisplay.h"

namespace engine {
namespace {

std::shared_ptr<const DecodedMedia::Samples> Tone(std::size_t frames) {
  auto samples = std::make_shared<DecodedMedia::Samples>();
  // Two values per frame, left and right.
  samples->frames.assign(frames * 2, 0.25f);
  return samples;
}

// The sounds a source makes reach the mixer with its volume, its place and a key per start.
TEST(AudioOutput, CollectsTheClipAndOneShotsOfEachSource) {
  testing::EngineFixture fixture;
  auto music = AudioClip::Create("music", 48000 * 4, 1, 48000, false);
  auto shot = AudioClip::Create("shot", 4800, 1, 48000, false);
  DecodedMedia::Keep(music, Tone(48000 * 4));
  DecodedMedia::Keep(shot, Tone(4800));
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = music;
  source->loop = true;
  source->SetVolume(0.5f);
  source->Play();
  // Thirty frames bring the music to about half a second before the shot starts.
  fixture.Frames(30);
  source->PlayOneShot(shot, 0.5f);
  SceneContents contents;
  contents.Gather(fixture.engine());
  std::vector<Mixer::Sound> sounds;
  AudioOutput::Collect(contents, sounds);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[0].seconds, 0.5, 0.02);
  EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
  EXPECT_TRUE(sounds[0].loop);
  EXPECT_NE(sounds[0].samples, nullptr);
  // The source's volume times the shot's own: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(sounds[1].volume, 0.25f);
  EXPECT_NE(sounds[0].key, sounds[1].key);

  const std::uint64_t first = sounds[0].key;
  source->Play();  // from the start again: a new sound
  // The same contents serve again, as Collect reads the sources' present state and refills the
  // list.
  AudioOutput::Collect(contents, sounds);
  EXPECT_NE(sounds[0].key, first);
  source->Pause();
  // Pausing silences the source's one-shot too.
  AudioOutput::Collect(contents, sounds);
  EXPECT_TRUE(sounds.empty());
}

TEST(AudioOutput, WithoutADeviceOneLineSaysTheRunIsSilent) {
  // The setting outlives this test in the process, so a later test that wants a device must choose
  // its driver first.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MemoryLogSink log;
  EXPECT_EQ(AudioOutput::Open(), nullptr);
  EXPECT_TRUE(log.Contains("window: no audio device", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("the run is silent"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(AudioOutput, OpensTheDeviceAtItsOwnRate) {
  if (!testing::UseTestDisplay()) GTEST_SKIP() << testing::kNoTestDisplay;  // for the dummy output it sets
  auto output = AudioOutput::Open();
  ASSERT_NE(output, nullptr);
  EXPECT_GT(output->frequency(), 0);
}

}  // namespace
}  // namespace engine
