/*
 * Plays haptic taps by choosing a length or pattern for each type and passing it to the Android
 * vibrator. Haptic ends in one of the AndroidVibrate overloads; those with an amplitude or a
 * pattern go through PlayEffectOr, which picks effect objects or plain calls by API level. The
 * Java objects and the level are static and shared by all calls.
 */
#include "services/VibrateAndroid.h"

#include <charconv>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/platform/Handheld.h"
#include "engine/platform/SystemInfo.h"

namespace {

constexpr int kFirstEffectLevel = 26;  // VibrationEffect came with API level 26

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

void VibrateAndroid::InitAndroidObjects() {
  // The player class doubles as the mark that all three objects exist. The order matters: the
  // activity is read from the class, and the vibrator service is asked of the activity.
  if (KestlePlayer) return;
  KestlePlayer.emplace("com.kestle3d.player.KestlePlayer");
  CurrentActivity = KestlePlayer->GetStatic<engine::AndroidJavaObject>("currentActivity");
  AndroidVibrator = CurrentActivity.Call<engine::AndroidJavaObject>("getSystemService", "vibrator");
}

void VibrateAndroid::Haptic(VibrateTypes type) {
  // Types other than the medium and heavy impacts take the light length, but Selection and the
  // three patterns ignore it in the call below.
  std::int64_t length = type == VibrateTypes::MediumImpact  ? MediumDuration
                        : type == VibrateTypes::HeavyImpact ? HeavyDuration
                                                            : LightDuration;
  Haptic(type, length);
}

void VibrateAndroid::Haptic(VibrateTypes type, std::int64_t strength) {
  switch (type) {
    case VibrateTypes::Selection:
      AndroidVibrate(LightDuration, LightAmplitude);
      break;
    case VibrateTypes::LightImpact:
    case VibrateTypes::LightMoveImpact:
      AndroidVibrate(strength, LightAmplitude);
      break;
    case VibrateTypes::MediumImpact:
      AndroidVibrate(strength, MediumAmplitude);
      break;
    case VibrateTypes::HeavyImpact:
      AndroidVibrate(strength, HeavyAmplitude);
      break;
    case VibrateTypes::Success:
      // Entries alternate off and on: 0 off, 18 on, 18 off, 300 on, 336 ms in all. Android wants
      // one amplitude for each timing, so a pattern and its amplitudes must change length
      // together.
      AndroidVibrate(_successPattern, _successAmplitudes, -1);
      break;
    case VibrateTypes::Warning:
      AndroidVibrate(_warningPattern, _warningAmplitudes, -1);
      break;
    case VibrateTypes::Failure:
      AndroidVibrate(_failurePattern, _failureAmplitudes, -1);
      break;
  }
}

// With the limit at 1000, 1500 becomes 1000 and is logged, 250 stays as it is, and -5 becomes 0,
// on which callers return before touching Java. Patterns do not pass through here.
std::int64_t VibrateAndroid::PlayableLength(std::int64_t milliseconds) {
  if (milliseconds <= 0) return 0;  // the phone refuses an empty pulse with an exception
  if (milliseconds > MaxDuration) {
    engine::Debug::LogWarning("Vibration of " + std::to_string(milliseconds) + " ms shortened to " +
                              std::to_string(MaxDuration) + " ms");
    return MaxDuration;
  }
  return milliseconds;
}

// Uses the plain call on every phone and never reads the API level, so it also works where the
// level is unknown.
void VibrateAndroid::AndroidVibrate(std::int64_t milliseconds) {
  std::int64_t length = PlayableLength(milliseconds);
  if (length == 0) return;
  InitAndroidObjects();
  AndroidVibrator.Call("vibrate", length);
}

void VibrateAndroid::AndroidVibrate(std::int64_t milliseconds, int amplitude) {
  std::int64_t length = PlayableLength(milliseconds);
  if (length == 0) return;
  // Both lambdas capture locals by reference, which holds because PlayEffectOr runs one of them
  // before it returns and stores neither.
  PlayEffectOr(
      [&] { return VibrationEffectClass->CallStatic<engine::AndroidJavaObject>("createOneShot", length, amplitude); },
      [&] { AndroidVibrator.Call("vibrate", length); });
}

void VibrateAndroid::AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                    int repeat) {
  PlayEffectOr(
      [&] {
        return VibrationEffectClass->CallStatic<engine::AndroidJavaObject>("createWaveform", pattern, amplitudes,
                                                                           repeat);
      },
      [&] { AndroidVibrator.Call("vibrate", pattern, repeat); });
}

void VibrateAndroid::AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  PlayEffectOr(
      [&] { return VibrationEffectClass->CallStatic<engine::AndroidJavaObject>("createWaveform", pattern, repeat); },
      [&] { AndroidVibrator.Call("vibrate", pattern, repeat); });
}

void VibrateAndroid::PlayEffectOr(const std::function<engine::AndroidJavaObject()>& makeEffect,
                                  const std::function<void()>& playPlain) {
  int level = 0;
  // Checked first, so an unreadable level drops the request before any Java object is made.
  if (!ReadSdkVersion(level)) return;
  InitAndroidObjects();
  if (level >= kFirstEffectLevel) {
    // The effect class exists only from level 26, so it is looked up inside this branch: 25 takes
    // the plain call, 26 comes here. It must be ready before makeEffect, whose lambdas dereference
    // it.
    VibrationEffectClassInitialization();
    VibrationEffect = makeEffect();
    AndroidVibrator.Call("vibrate", VibrationEffect);
  } else {
    playPlain();
  }
}

void VibrateAndroid::AndroidCancelVibrations() {
  InitAndroidObjects();
  AndroidVibrator.Call("cancel");
}

void VibrateAndroid::Vibrate() { AndroidVibrate(MediumDuration); }

void VibrateAndroid::Vib() { engine::Handheld::Vibrate(); }

int VibrateAndroid::AndroidSDKVersion() {
  // -1 marks a level not yet known, so a failed parse is tried again on the next call, while a
  // level that was read is kept.
  if (_sdkVersion == -1) _sdkVersion = ParseSdkVersion(engine::SystemInfo::operatingSystem);
  return _sdkVersion;
}

int VibrateAndroid::ParseSdkVersion(std::string_view description) {
  std::size_t dash = description.find('-');
  if (dash == std::string_view::npos) return -1;
  // For "API-30 (x" the three characters are "30 ", which trim to "30" and give 30. A dash at the
  // very end leaves an empty view, and "30b" leaves a letter unread; both give -1. Three
  // characters cannot overflow an int.
  std::string_view digits = TrimBlanks(description.substr(dash + 1, 3));
  int level = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return -1;
  return level;
}

bool VibrateAndroid::ReadSdkVersion(int& level) {
  level = AndroidSDKVersion();
  if (level != -1) return true;
  // Shared by all calls, so repeated taps on such a phone log the warning once.
  static bool logged = false;
  if (!logged) {
    engine::Debug::LogWarning("Vibration skipped: no API level in the system description \"" +
                              engine::SystemInfo::operatingSystem + "\"");
    logged = true;
  }
  return false;
}

void VibrateAndroid::VibrationEffectClassInitialization() {
  if (!VibrationEffectClass) VibrationEffectClass.emplace("android.os.VibrationEffect");
}
