#pragma once
// Keeps a window's frames to the application's target rate (60 a second
// when it sets none) on the engine's clock, and measures each frame. A frame
// longer than kMaxFrameSeconds counts as that long, so a stall (the window
// being dragged, a slow machine) slows the game instead of making it jump.

#include "engine/core/Time.h"

namespace engine {

class FramePacer {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;

  explicit FramePacer(const ClockSource& clock) : clock_(clock), last_(clock.RealtimeSinceStartup()) {}

  // Waits until the next frame is due; the seconds since the last one.
  float Next();
  // The next frame counts from now (after the game was in the background).
  void Restart() { last_ = clock_.RealtimeSinceStartup(); }

 private:
  const ClockSource& clock_;
  double last_;
};

}  // namespace engine
