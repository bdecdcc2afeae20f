#include "engine/window/Mixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 1000;  // frames a second: small numbers to reason about

std::shared_ptr<const DecodedMedia::Samples> Constant(std::size_t frames, float value) {
  auto samples = std::make_shared<DecodedMedia::Samples>();
  samples->frames.assign(frames * 2, value);
  return samples;
}

std::vector<float> Pull(Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.Mix(out);
  return out;
}

TEST(Mixer, SoundsAddUpAtTheirVolumesAndClip) {
  Mixer mixer(kRate);
  const Mixer::Sound sounds[] = {{1, Constant(100, 0.5f), 0, 0.5f, false}, {2, Constant(100, 0.5f), 0, 1.0f, false}};
  mixer.Update(sounds, false);
  EXPECT_FLOAT_EQ(Pull(mixer, 10)[0], 0.75f);
  const Mixer::Sound loud[] = {{3, Constant(100, 0.9f), 0, 1, false}, {4, Constant(100, 0.9f), 0, 1, false}};
  mixer.Update(loud, false);
  EXPECT_FLOAT_EQ(Pull(mixer, 10)[1], 1.0f);
}

TEST(Mixer, ASoundEndsAtItsLengthUnlessItLoops) {
  Mixer mixer(kRate);
  const Mixer::Sound sounds[] = {{1, Constant(10, 0.5f), 0, 1, false}, {2, Constant(10, 0.25f), 0, 1, true}};
  mixer.Update(sounds, false);
  const std::vector<float> out = Pull(mixer, 30);
  EXPECT_FLOAT_EQ(out[2 * 5], 0.75f);    // both
  EXPECT_FLOAT_EQ(out[2 * 25], 0.25f);   // the loop alone, in its third time round
  EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST(Mixer, PausedItIsSilentAndHoldsItsPlace) {
  Mixer mixer(kRate);
  auto samples = std::make_shared<DecodedMedia::Samples>();
  for (int i = 0; i < 100; ++i) samples->frames.insert(samples->frames.end(), {i / 100.0f, i / 100.0f});
  const Mixer::Sound sound[] = {{1, samples, 0, 1, false}};
  mixer.Update(sound, false);
  Pull(mixer, 10);
  mixer.Update(sound, true);
  EXPECT_FLOAT_EQ(Pull(mixer, 10)[0], 0.0f);
  mixer.Update(sound, false);
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.10f);  // goes on from frame 10
}

struct PlaceCase {
  double gameSeconds;  // where the game has the sound after the mixer played 0.05 s of it
  float expected;      // the next sample: the sound's frame / 1000
};

class MixerPlace : public ::testing::TestWithParam<PlaceCase> {};

// The mixer keeps its own place while the game's is near it, and jumps to the game's otherwise.
TEST_P(MixerPlace, FollowsTheGameOnlyWhenItDriftedAway) {
  Mixer mixer(kRate);
  auto samples = std::make_shared<DecodedMedia::Samples>();
  for (int i = 0; i < 1000; ++i) samples->frames.insert(samples->frames.end(), {i / 1000.0f, i / 1000.0f});
  mixer.Update(std::vector<Mixer::Sound>{{1, samples, 0, 1, false}}, false);
  Pull(mixer, 50);
  mixer.Update(std::vector<Mixer::Sound>{{1, samples, GetParam().gameSeconds, 1, false}}, false);
  EXPECT_NEAR(Pull(mixer, 1)[0], GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Drifts, MixerPlace,
                         ::testing::Values(PlaceCase{0.04, 0.050f}, PlaceCase{0.10, 0.050f}, PlaceCase{0.5, 0.5f}));

TEST(Mixer, ASoundTheGameNoLongerNamesStops) {
  Mixer mixer(kRate);
  mixer.Update(std::vector<Mixer::Sound>{{1, Constant(100, 0.5f), 0, 1, true}}, false);
  mixer.Update({}, false);
  EXPECT_FLOAT_EQ(Pull(mixer, 10)[0], 0.0f);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

}  // namespace
}  // namespace engine
