/*
 * Reaches the vibrator service through the Java bridge, going from the player class to its current
 * activity to the service.
 */
#include "engine/platform/Handheld.h"

#include "engine/platform/AndroidJavaObject.h"

namespace engine {

void Handheld::Vibrate() {
  AndroidJavaClass player("com.kestle3d.player.KestlePlayer");
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  auto vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
  // The constant is a std::int64_t, so it goes over as a Java long; an int would be passed as
  // another kind.
  vibrator.Call("vibrate", kVibrationMilliseconds);
}

}  // namespace engine
