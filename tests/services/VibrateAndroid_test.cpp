/*
 * Checks which records VibrateAndroid leaves in the simulated vibrator for each haptic type,
 * strength and API level. The level is parsed from SystemInfo::operatingSystem when a haptic is
 * requested, so a test that needs a certain phone sets the description first. The expected records
 * come from the helpers in vibration_records and are compared whole, so kind, length, amplitude
 * and order all count.
 */
#include "services/VibrateAndroid.h"

#include <gtest/gtest.h>

#include "engine/platform/Handheld.h"
#include "engine/platform/SimulatedNative.h"
#include "engine/platform/SystemInfo.h"
#include "tests/services/VibrationRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;
using namespace vibration_records;

// Each test runs in its own process, so the API level read once is the one it sets.
class VibrateAndroidTest : public ::testing::Test {
 protected:
  // Must come before the first haptic of a test, because a level that was read successfully is
  // kept.
  void OnPhone(const char* description) { engine::SystemInfo::operatingSystem = description; }

  EngineFixture e;
  engine::SimulatedNative native;
};

TEST_F(VibrateAndroidTest, NewerPhonesGetOneShotEffectsAndOlderOnesPlainLengths) {
  OnPhone("Android OS 8.0 / API-26 (OPR6)");
  VibrateAndroid::Haptic(VibrateTypes::MediumImpact, 45);
  // API 26 is the lowest level that gets one-shot effects; the next test pins 25 to the plain
  // form.
  EXPECT_EQ(native.vibrations(), std::vector<VibrationRecord>{OneShot(45, 255)});
}

TEST_F(VibrateAndroidTest, Api25PhonePlaysThePlainLength) {
  OnPhone("Android OS 7.1 / API-25 (NMF26)");
  VibrateAndroid::Haptic(VibrateTypes::MediumImpact, 45);
  VibrateAndroid::Haptic(VibrateTypes::Success);
  // Below 26 a pattern carries the same timings but no amplitudes.
  EXPECT_EQ(native.vibrations(),
            (std::vector<VibrationRecord>{Length(45), Waveform(Kind::Pattern, {0, 18, 18, 300}, {})}));
}

TEST_F(VibrateAndroidTest, HapticTypesPlayTheirLengthsAndPatterns) {
  struct Case {
    VibrateTypes type;
    VibrationRecord plays;
  };
  // Timings alternate between pause and pulse, starting with a pause: {0, 18, 18, 300} pulses at
  // once for 18 ms, rests 18 ms and pulses 300 ms. The amplitudes follow the same rhythm, 0 for a
  // pause and 255 for a pulse. No phone is set, so the default description must lead to the newer
  // effects.
  const Case cases[] = {
      {VibrateTypes::Selection, OneShot(18)},
      {VibrateTypes::LightImpact, OneShot(18)},
      {VibrateTypes::LightMoveImpact, OneShot(18)},
      {VibrateTypes::MediumImpact, OneShot(40)},
      {VibrateTypes::HeavyImpact, OneShot(300)},
      {VibrateTypes::Success, Waveform(Kind::Waveform, {0, 18, 18, 300}, {0, 255, 0, 255})},
      {VibrateTypes::Warning, Waveform(Kind::Waveform, {0, 300, 18, 40}, {0, 255, 0, 255})},
      {VibrateTypes::Failure,
       Waveform(Kind::Waveform, {0, 40, 18, 40, 18, 300, 18, 18}, {0, 255, 0, 255, 0, 255, 0, 255})},
  };
  for (const Case& c : cases) VibrateAndroid::Haptic(c.type);
  // A value outside the listed types plays nothing, which the size check below confirms.
  VibrateAndroid::Haptic(static_cast<VibrateTypes>(99));

  // An ASSERT, because the loop indexes both lists and must not run past a shorter one.
  ASSERT_EQ(native.vibrations().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(native.vibrations()[i], cases[i].plays) << i;
}

TEST_F(VibrateAndroidTest, StrengthReplacesTheImpactLengthsButNotSelection) {
  VibrateAndroid::Haptic(VibrateTypes::LightImpact, 25);
  VibrateAndroid::Haptic(VibrateTypes::HeavyImpact, 60);
  VibrateAndroid::Haptic(VibrateTypes::Selection, 60);
  // The strengths 25 and 60 replace the lengths 18 and 300, while Selection keeps its 18.
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{OneShot(25), OneShot(60), OneShot(18)}));
}

TEST_F(VibrateAndroidTest, LengthsOutsideOneToTheMaximumAreDroppedOrShortened) {
  VibrateAndroid::Haptic(VibrateTypes::LightImpact, 0);
  VibrateAndroid::Haptic(VibrateTypes::LightImpact, -5);
  VibrateAndroid::Haptic(VibrateTypes::LightImpact, 600000);
  VibrateAndroid::AndroidVibrate(600000);

  // Four requests leave two records: 0 and -5 are dropped, and 600000 is cut to 1000 on both the
  // haptic and the plain path.
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{OneShot(1000), Length(1000)}));
  EXPECT_TRUE(e.log.Contains("Vibration of 600000 ms shortened to 1000 ms", engine::LogLevel::Warning));
}

TEST(VibrateAndroidLevel, ApiLevelIsTheNumberAfterTheFirstDash) {
  struct Case {
    const char* description;
    int level;
  };
  // The cases fit a reading of at most three characters after the dash, blanks allowed.
  // "os-123456" gives 123, "os- 7" gives 7, and "API-30-31" fails because its three characters are
  // "30-". A result of -1 means no level was found.
  for (Case c : {Case{"Android OS 11 / API-30 (RP1A.200720.012/V12.5.1.0)", 30}, Case{"X-26 Y", 26}, Case{"os- 7", 7},
                 Case{"os-7", 7}, Case{"os-123456", 123}, Case{"os-2x", -1}, Case{"os-", -1}, Case{"Linux 6.1", -1},
                 Case{"API-30-31", -1}}) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(VibrateAndroid::ParseSdkVersion(c.description), c.level);
  }
}

TEST_F(VibrateAndroidTest, DescriptionWithoutALevelDropsTheRequestAndIsReadAgainNextTime) {
  OnPhone("Linux 6.1");
  VibrateAndroid::Haptic(VibrateTypes::MediumImpact, 45);
  EXPECT_TRUE(native.vibrations().empty());
  EXPECT_TRUE(e.log.Contains("no API level", engine::LogLevel::Warning));

  // The failed reading was not kept, so the new description takes effect within the same process.
  OnPhone("Android OS 11 / API-30");
  VibrateAndroid::Haptic(VibrateTypes::MediumImpact, 45);
  EXPECT_EQ(native.vibrations(), std::vector<VibrationRecord>{OneShot(45)});
}

TEST_F(VibrateAndroidTest, PlainCallsAndCancel) {
  VibrateAndroid::Vibrate();
  VibrateAndroid::Vib();
  VibrateAndroid::AndroidVibrate({0, 40}, 0);
  VibrateAndroid::AndroidCancelVibrations();

  // The helper sets repeat to -1, meaning play once; index 0 makes Android start again from the
  // first timing until cancelled.
  VibrationRecord repeating = Waveform(Kind::Waveform, {0, 40}, {});
  repeating.repeat = 0;
  VibrationRecord cancel;
  cancel.kind = Kind::Cancel;
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{
                                     Length(40), Length(engine::Handheld::kVibrationMilliseconds), repeating, cancel}));
}

}  // namespace
