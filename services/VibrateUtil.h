#pragma once
// The game's only way to vibrate: pulses by strength, only while the player's
// vibration setting is on, and each strength (slot) at most once per 0.05 s of
// game time however often the game asks (the rifle asks on every shot).
//
//   slot 0 light   Light(), Light(strength)        the player's shots
//   slot 1 medium  Medium(), Medium(strength)      rewards arriving, head-shot kills, hits taken
//   slot 2 heavy   Heavy(), LightDelay(), ShowVibrator(milliseconds)

#include <array>
#include <cstdint>

class VibrateUtil {
 public:
  static void Light();
  static void Light(std::int64_t strength);  // milliseconds
  static void Medium();
  static void Medium(std::int64_t strength);
  static void Heavy();
  static void LightDelay();
  static void ShowVibrator(std::int64_t arr);  // milliseconds at the heavy amplitude
  // Asks the app's activity to stop vibrating; not throttled.
  static void CancelVibrator();
  static void SetIsVibrate(bool temp);  // no effect: the setting lives in GameGlobalData.IsShake

 private:
  // The setting is on and the slot's last pulse is 0.05 s of game time old; records the time.
  static bool IsCan(int i);

  static constexpr float _interval = 0.05f;    // seconds of game time between two pulses of a slot
  static inline std::array<float, 3> _time{};  // game time of each slot's last pulse
};
