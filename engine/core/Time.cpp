/*
 * Resets the shared frame times and implements two clocks, one that adds up the frames it is given
 * and one that reads std::chrono.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
std::int64_t SystemUnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
double SteadySeconds() {
  using namespace std::chrono;
  // The epoch of steady_clock is arbitrary, so only differences between two readings mean
  // anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Time::Reset() {
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02f;
  frameCount = 0;
  inFixedTimeStep = false;
}

// Integer division drops the milliseconds: 1234567 becomes 1234000.
SteppedClock::SteppedClock() : startUnixMs_(SystemUnixMilliseconds() / 1000 * 1000) {}

std::int64_t SteppedClock::UnixTimeMilliseconds() const {
  return startUnixMs_ + static_cast<std::int64_t>(std::llround(elapsed_ * 1000.0));
}

void SteppedClock::SetUnixTimeMilliseconds(std::int64_t now) {
  // Moves the start, not elapsed_, so realtime does not jump: at 2.5 s elapsed, 10000 stores 7500.
  startUnixMs_ = now - static_cast<std::int64_t>(std::llround(elapsed_ * 1000.0));
}

SystemClock::SystemClock() : start_(SteadySeconds()) {}
double SystemClock::RealtimeSinceStartup() const { return SteadySeconds() - start_; }
std::int64_t SystemClock::UnixTimeMilliseconds() const { return SystemUnixMilliseconds(); }

}  // namespace engine
