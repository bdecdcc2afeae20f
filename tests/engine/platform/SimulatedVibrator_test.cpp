/*
 * Checks that vibration requests made through Android-style calls become records in
 * native.vibrations(), in the order they were made. The fixture goes from the activity to its
 * vibrator service and also holds the effect class; a test builds an effect there and passes it to
 * vibrate. A refused request leaves an error in the log and no record. The handheld pulse ends in
 * the same journal.
 */
#include "engine/platform/SimulatedVibrator.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/Handheld.h"
#include "engine/platform/SimulatedNative.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using Kind = VibrationRecord::Kind;
using Longs = std::vector<std::int64_t>;
using Ints = std::vector<std::int32_t>;

// Builds an expected record by hand. Fields not set here keep the defaults of VibrationRecord.
VibrationRecord OneShot(std::int64_t ms, int amplitude) {
  VibrationRecord r;
  r.kind = Kind::OneShot;
  r.milliseconds = ms;
  r.amplitude = amplitude;
  return r;
}

// Serves both waveforms and plain patterns, which differ by kind; a plain pattern passes an empty
// amplitude list.
VibrationRecord Pattern(Kind kind, Longs timings, Ints amplitudes, int repeat) {
  VibrationRecord r;
  r.kind = kind;
  r.timings = std::move(timings);
  r.amplitudes = std::move(amplitudes);
  r.repeat = repeat;
  return r;
}

// The vibrator reached as the game reaches it: the activity's system service.
class SimulatedVibratorTest : public ::testing::Test {
 protected:
  SimulatedVibratorTest()
      : activity(AndroidJavaClass("com.kestle3d.player.KestlePlayer").GetStatic<AndroidJavaObject>("currentActivity")),
        vibrator(activity.Call<AndroidJavaObject>("getSystemService", "vibrator")),
        effects("android.os.VibrationEffect") {}

  // Initializers run in this order: the engine and the simulated native must exist before the
  // activity is looked up, and the activity before vibrator, whose initializer calls it.
  EngineFixture e;
  SimulatedNative native;
  AndroidJavaObject activity;
  AndroidJavaObject vibrator;
  AndroidJavaClass effects;
};

TEST_F(SimulatedVibratorTest, EachRequestIsRecordedWithItsLengthAmplitudeOrPattern) {
  ASSERT_EQ(vibrator.className(), "android.os.Vibrator");
  // The length must be a 64-bit integer to match Java's long; the overload is chosen by exact
  // argument type.
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createOneShot", std::int64_t{45}, 255));
  vibrator.Call("vibrate", std::int64_t{45});
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createWaveform", Longs{0, 18, 18, 300},
                                                                 Ints{0, 255, 0, 255}, -1));
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createWaveform", Longs{0, 40}, 0));
  vibrator.Call("vibrate", Longs{0, 300, 18, 40}, -1);
  vibrator.Call("cancel");
  // Cancelling through the activity leaves the same kind of record as cancelling on the vibrator,
  // hence the two cancel entries expected below.
  EXPECT_TRUE(activity.Call<bool>("cancelVibrator"));
  // The activity takes timings and amplitudes directly, and the result is recorded as a waveform
  // just as if an effect had been built.
  activity.Call("vibrate", Longs{0, 40}, Ints{0, 255}, -1);

  // Only the milliseconds are set, because a plain length request carries no amplitude or pattern.
  VibrationRecord length;
  length.milliseconds = 45;
  VibrationRecord cancel;
  cancel.kind = Kind::Cancel;
  const std::vector<VibrationRecord> expected{
      OneShot(45, 255),
      length,
      Pattern(Kind::Waveform, {0, 18, 18, 300}, {0, 255, 0, 255}, -1),
      Pattern(Kind::Waveform, {0, 40}, {}, 0),
      Pattern(Kind::Pattern, {0, 300, 18, 40}, {}, -1),
      cancel,
      cancel,
      Pattern(Kind::Waveform, {0, 40}, {0, 255}, -1),
  };
  EXPECT_EQ(native.vibrations(), expected);
  EXPECT_EQ(e.log.Count(LogLevel::Error), 0);
}

TEST_F(SimulatedVibratorTest, WhatThePhoneWouldRefuseIsLoggedAndNotRecorded) {
  // A refused create call logs its reason and yields a null object, so passing that object to
  // vibrate logs a second error.
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createOneShot", std::int64_t{0}, 255));
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createOneShot", std::int64_t{18}, 0));
  // Two timings but one amplitude; a waveform needs one amplitude for each timing.
  vibrator.Call("vibrate", effects.CallStatic<AndroidJavaObject>("createWaveform", Longs{0, 18}, Ints{255}, -1));
  // The repeat value is an index into the timings. With two entries 0 and 1 would be valid, and -1
  // is accepted as well, but 2 lies past the end.
  vibrator.Call("vibrate", Longs{0, 18}, 2);
  vibrator.Call("vibrate", std::int64_t{18}, 255);  // no such overload
  vibrator.Call("vibrate", 18);                     // an int is not a long
  EXPECT_TRUE(native.vibrations().empty());
  EXPECT_TRUE(e.log.Contains("createOneShot(0, 255) throws IllegalArgumentException", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("the amplitude is outside 1..255", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("timings and amplitudes differ in length", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("repeat 2 is outside the pattern", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("Vibrator.vibrate was given null, not a VibrationEffect", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("no method android.os.Vibrator.vibrate(long, int)", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("no method android.os.Vibrator.vibrate(int)", LogLevel::Error));
}

// The game asks for a pulse on every shot: a long session must not grow the record.
TEST_F(SimulatedVibratorTest, ALongSessionKeepsOnlyTheLatestRequests) {
  // Three journal lengths and five more, so the limit is passed well before the loop ends. The
  // duration doubles as a serial number, which lets the checks tell which requests were kept.
  const std::int64_t requests = 3 * static_cast<std::int64_t>(SimulatedVibrator::kJournalLength) + 5;
  for (std::int64_t ms = 1; ms <= requests; ++ms) vibrator.Call("vibrate", ms);
  EXPECT_LE(native.vibrations().size(), SimulatedVibrator::kJournalLength);
  // The journal may drop old records in blocks, but must keep at least half its length.
  EXPECT_GE(native.vibrations().size(), SimulatedVibrator::kJournalLength / 2);
  EXPECT_EQ(native.vibrations().back().milliseconds, requests);
  // Together with the last record this shows that the newest requests were kept: if 305 were made
  // and 60 remain, the first kept must be 305 - 60 + 1 = 246.
  EXPECT_EQ(native.vibrations().front().milliseconds,
            requests - static_cast<std::int64_t>(native.vibrations().size()) + 1);
}

TEST_F(SimulatedVibratorTest, OnlyTheVibratorServiceIsOffered) {
  // Asking for another service gives a null object, not an exception.
  EXPECT_TRUE(activity.Call<AndroidJavaObject>("getSystemService", "audio").IsNull());
}

TEST_F(SimulatedVibratorTest, TheHandheldPulseGoesThroughTheVibrator) {
  Handheld::Vibrate();
  ASSERT_EQ(native.vibrations().size(), 1u);
  EXPECT_EQ(native.vibrations()[0].kind, Kind::Length);
  EXPECT_EQ(native.vibrations()[0].milliseconds, Handheld::kVibrationMilliseconds);
}

}  // namespace
}  // namespace engine
