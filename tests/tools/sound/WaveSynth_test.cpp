/*
 * Checks the sound recipes against the clip names the game lists and follows a recipe through the
 * whole chain: FindRecipe looks it up, Render turns it into samples, WavFile wraps them and
 * LoadClipAsset reads them back as a clip.
 */
#include "tools/sound/WaveSynth.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/assets/AudioClipList.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/MediaAssets.h"

namespace sound {
namespace {

// The mp3 and wav lists together; both kinds need a recipe.
std::vector<std::string_view> AllClips() {
  std::vector<std::string_view> names(AudioClipList::mp3Names.begin(), AudioClipList::mp3Names.end());
  names.insert(names.end(), AudioClipList::wavNames.begin(), AudioClipList::wavNames.end());
  return names;
}

TEST(SoundRecipes, EveryClipTheGameLoadsHasOne) {
  for (std::string_view name : AllClips()) EXPECT_NE(FindRecipe(name), nullptr) << name;
  EXPECT_EQ(FindRecipe("no_such_clip"), nullptr);
}

// The flow waits for some clip ends, so lengths must fit what each sound is for.
TEST(SoundRecipes, LengthsFitEachSoundsPurpose) {
  struct Range {
    std::string_view name;
    float shortest, longest;
  };
  // Bounds are in seconds and inclusive at both ends.
  const Range ranges[] = {
      {"ui_button", 0.03f, 0.2f},       {"gun_tommy_ak47", 0.1f, 0.5f},
      {"gun_sniper_awm", 0.6f, 2.0f},   {"enemy_bullet1", 0.1f, 0.5f},
      {"battle_win", 2.0f, 5.0f},       {"battle_fail", 1.5f, 4.0f},
      {"battle_boss_warning", 1, 3},    {"bgm_main1", 10, 60},
      {"bgm_battle_boss", 10, 60},      {"enemy_killcombo8", 0.5f, 2.0f},
      {"enemy_boss_helicopter", 2, 10}, {"enemy_explode5", 0.8f, 3.0f},
  };
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.name);
    const SoundRecipe* recipe = FindRecipe(range.name);
    ASSERT_NE(recipe, nullptr);
    EXPECT_GE(recipe->seconds, range.shortest);
    EXPECT_LE(recipe->seconds, range.longest);
  }
  // Every voice of every clip sounds within the clip.
  for (std::string_view name : AllClips()) {
    // Only the start is compared, so a voice may begin as late as the clip's end. The lookup is
    // dereferenced directly, which relies on every listed clip having a recipe.
    for (const Voice& voice : FindRecipe(name)->voices) EXPECT_LE(voice.start, FindRecipe(name)->seconds) << name;
  }
}

TEST(WaveSynth, AClipRendersAudibleWithinFullScaleAndTheSameEveryTime) {
  const SoundRecipe& recipe = *FindRecipe("gun_sniper_m99");
  std::vector<std::int16_t> samples = Render(recipe);
  // The cast rounds down, so a fraction of a sample at the end is dropped.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(recipe.seconds * kSampleRate));
  // Compares magnitudes, so a deep negative swing counts as the peak just as a positive one does.
  auto peak = *std::max_element(samples.begin(), samples.end(),
                                [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
  EXPECT_GT(std::abs(peak), 10000);
  // The limit is nine tenths of full scale plus one for rounding: 32767 * 9 / 10 is 29490 in
  // integers, so 29491 still passes.
  EXPECT_LE(std::abs(peak), 32767 * 9 / 10 + 1);
  // A second render must match sample for sample, so any noise in a recipe has to be reproducible.
  EXPECT_EQ(Render(recipe), samples);
}

TEST(WaveSynth, TheFileLoadsAsAClipOfTheRecipesLength) {
  for (std::string_view name : {"battle_win", "ui_button", "bgm_shop"}) {
    SCOPED_TRACE(name);
    const SoundRecipe& recipe = *FindRecipe(name);
    std::vector<std::uint8_t> file = WavFile(Render(recipe));
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(engine::LoadClipAsset(file, std::string(name), {}));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), kSampleRate);
    // One sample of tolerance covers the fraction lost when the length is cut to whole samples.
    EXPECT_NEAR(clip->length(), recipe.seconds, 1.0f / kSampleRate);
  }
}

}  // namespace
}  // namespace sound
