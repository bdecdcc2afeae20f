/*
 * Checks the layer above VibrateAndroid: the GameGlobalData::IsShake setting and the slots that
 * limit how often pulses play. The slots measure game time, so the tests move time with frames and
 * compare which requests left a record.
 */
#include "services/VibrateUtil.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/app/GameGlobalData.h"
#include "engine/platform/SimulatedNative.h"
#include "tests/services/VibrationRecords.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;
using namespace vibration_records;

class VibrateUtilTest : public ::testing::Test {
 protected:
  VibrateUtilTest() {
    GameGlobalData::IsShake = true;
    // Without this second, a first pulse at time 0 would fall within the slot's 50 ms and be
    // dropped.
    e.Run(1.0f);  // the slots start at game time 0
  }

  EngineFixture e;
  engine::SimulatedNative native;
};

TEST_F(VibrateUtilTest, WithTheSettingOffNoAndroidCallIsMade) {
  GameGlobalData::IsShake = false;
  for (auto ask : std::initializer_list<std::function<void()>>{
           [] { VibrateUtil::Light(); }, [] { VibrateUtil::Light(20); }, [] { VibrateUtil::Medium(); },
           [] { VibrateUtil::Medium(35); }, [] { VibrateUtil::Heavy(); }, [] { VibrateUtil::LightDelay(); },
           [] { VibrateUtil::ShowVibrator(100); }}) {
    ask();
    // Lets 0.1 s pass so the slot is open again, and the silence can only come from the setting.
    e.Run(0.1f);
  }
  EXPECT_TRUE(native.vibrations().empty());
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(VibrateUtilTest, EachSlotPulsesAtMostOncePer50Milliseconds) {
  VibrateUtil::Medium(45);
  e.Frames(2);  // 0.033 s later
  VibrateUtil::Medium(45);
  VibrateUtil::Light(20);  // another slot
  e.Frames(2);             // 0.067 s after the first
  VibrateUtil::Medium(35);

  // The Medium at 0.033 s is dropped without restarting the slot: the next one plays 0.067 s after
  // the first, though only 0.033 s after the dropped one.
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{OneShot(45), OneShot(20), OneShot(35)}));
}

TEST_F(VibrateUtilTest, HeavyLightDelayAndShowVibratorShareTheHeavySlot) {
  VibrateUtil::Heavy();
  VibrateUtil::LightDelay();
  VibrateUtil::ShowVibrator(100);
  e.Run(0.1f);
  VibrateUtil::LightDelay();
  VibrateUtil::ShowVibrator(100);
  e.Run(0.1f);
  VibrateUtil::ShowVibrator(100);

  // In each round the first request takes the slot and the rest are dropped, so Heavy wins, then
  // LightDelay, then ShowVibrator.
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{OneShot(300), OneShot(18), OneShot(100)}));
}

TEST_F(VibrateUtilTest, StrengthlessPulsesUseTheirFixedLengths) {
  VibrateUtil::Light();
  VibrateUtil::Medium();
  EXPECT_EQ(native.vibrations(), (std::vector<VibrationRecord>{OneShot(18), OneShot(40)}));
}

TEST_F(VibrateUtilTest, PausedGameTimeKeepsTheSlotClosed) {
  VibrateUtil::Light(20);
  engine::Time::timeScale = 0;  // an open ad
  // Sixty frames pass but game time stands still, so the second Light still falls within 50 ms of
  // the first.
  e.Run(1.0f);
  VibrateUtil::Light(20);
  engine::Time::timeScale = 1;

  EXPECT_EQ(native.vibrations().size(), 1u);
}

TEST_F(VibrateUtilTest, CancelAsksTheActivityWhateverTheSetting) {
  GameGlobalData::IsShake = false;
  VibrateUtil::CancelVibrator();
  ASSERT_EQ(native.vibrations().size(), 1u);
  EXPECT_EQ(native.vibrations()[0].kind, Kind::Cancel);
  EXPECT_EQ(native.CallCount("cancelVibrator"), 1);
}

}  // namespace
