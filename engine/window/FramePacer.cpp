/*
 * Sleeps out the rest of the target interval, then returns the measured frame time, capped.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/Application.h"

namespace engine {

float FramePacer::Next() {
  const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
  const double due = last_ + 1.0 / rate;
  double now = clock_.RealtimeSinceStartup();
  if (now < due) {
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    // A sleep can overrun, so the clock is read again instead of taking `due` as the time.
    now = clock_.RealtimeSinceStartup();
  }
  const double seconds = std::min(now - last_, kMaxFrameSeconds);
  last_ = now;
  return static_cast<float>(seconds);
}

}  // namespace engine
