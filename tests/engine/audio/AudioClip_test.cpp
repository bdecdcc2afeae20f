/*
 * Checks a clip's length and how counts below one are handled.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(AudioClip, LengthIsSamplesOverFrequency) {
  auto clip = AudioClip::Create("enemy_explode5", 66150, 2, 44100, false);
  EXPECT_EQ(clip->name(), "enemy_explode5");
  // 66150 / 44100 = 1.5 s; the two channels do not enter into it.
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
  EXPECT_EQ(clip->channels(), 2);
}

TEST(AudioClip, CountsBelowOneAreLoggedAndTakenAsOne) {
  MemoryLogSink log;
  auto clip = AudioClip::Create("broken", 100, 0, 0, false);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 1);
  // The frequency of 0 was raised to 1, so 100 samples last 100 / 1 seconds.
  EXPECT_FLOAT_EQ(clip->length(), 100);  // finite, never a division by zero
  EXPECT_TRUE(log.Contains("AudioClip 'broken': frequency 0 is below 1", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
