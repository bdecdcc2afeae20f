#pragma once
// The Android vibrator through the Java bridge: one-shot pulses of a length
// and amplitude, and three fixed patterns. Phones above API level 25 get
// VibrationEffect objects; older ones the plain calls, without amplitudes.
// The Android objects are made on first use and kept for the run.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"
#include "services/VibrateTypes.h"

class VibrateAndroid {
 public:
  static constexpr std::int64_t LightDuration = 18;  // milliseconds
  static constexpr std::int64_t MediumDuration = 40;
  static constexpr std::int64_t HeavyDuration = 300;
  static constexpr int LightAmplitude = 255;  // Android's amplitude scale, 1 to 255
  static constexpr int MediumAmplitude = 255;
  static constexpr int HeavyAmplitude = 255;
  // Longest pulse played: lengths come from tables and the debug screen, and a
  // haptic tap of more than a second is a broken value, not a wish.
  static constexpr std::int64_t MaxDuration = 1000;

  static void Haptic(VibrateTypes type);
  // As Haptic(type), with `strength` milliseconds for the light, medium and heavy impacts.
  static void Haptic(VibrateTypes type, std::int64_t strength);

  static void AndroidVibrate(std::int64_t milliseconds);
  static void AndroidVibrate(std::int64_t milliseconds, int amplitude);
  // Timings alternate off and on, starting with off; `repeat` -1 plays once.
  static void AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
  static void AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static void AndroidCancelVibrations();
  static void Vibrate();  // a medium-length pulse
  static void Vib();      // the device's own default pulse

  // The API level from the operating-system description ("... API-30 ..."),
  // read once; -1 while it could not be read.
  static int AndroidSDKVersion();
  // The level in a description: the up to three characters after its first
  // dash, blanks around the digits allowed; -1 when they are no number.
  static int ParseSdkVersion(std::string_view description);
  static void VibrationEffectClassInitialization();

  static inline std::optional<engine::AndroidJavaClass> KestlePlayer;
  static inline engine::AndroidJavaObject CurrentActivity;
  static inline engine::AndroidJavaObject AndroidVibrator;
  static inline std::optional<engine::AndroidJavaClass> VibrationEffectClass;
  static inline engine::AndroidJavaObject VibrationEffect;  // the last effect made

 private:
  static void InitAndroidObjects();
  // Plays the effect `makeEffect` builds on phones that have effects, else calls `playPlain`.
  static void PlayEffectOr(const std::function<engine::AndroidJavaObject()>& makeEffect,
                           const std::function<void()>& playPlain);
  // False (with a log line) when the phone's API level cannot be read: the request is dropped.
  static bool ReadSdkVersion(int& level);
  // `milliseconds` within 1 .. MaxDuration; 0 for a length that plays nothing.
  static std::int64_t PlayableLength(std::int64_t milliseconds);

  static inline int _sdkVersion = -1;
  static inline const std::vector<std::int64_t> _successPattern = {0, 18, 18, 300};
  static inline const std::vector<int> _successAmplitudes = {0, 255, 0, 255};
  static inline const std::vector<std::int64_t> _warningPattern = {0, 300, 18, 40};
  static inline const std::vector<int> _warningAmplitudes = {0, 255, 0, 255};
  static inline const std::vector<std::int64_t> _failurePattern = {0, 40, 18, 40, 18, 300, 18, 18};
  static inline const std::vector<int> _failureAmplitudes = {0, 255, 0, 255, 0, 255, 0, 255};
};
