#pragma once
// The device's own vibration, for games that need no control over its length.

#include <cstdint>

namespace engine {

struct Handheld {
  // Length of the default pulse, milliseconds.
  static constexpr std::int64_t kVibrationMilliseconds = 400;
  // One pulse through the phone's vibrator service.
  static void Vibrate();
};

}  // namespace engine
