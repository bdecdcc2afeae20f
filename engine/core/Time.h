#pragma once
// Frame time, set by the engine at the start of every frame. Headless runs
// step a fixed frame time, so scaled and unscaled time advance together
// unless the time scale is changed.

#include <cstdint>

namespace engine {

struct Time {
  static inline float deltaTime = 0;          // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;  // seconds of this frame
  static inline float smoothDeltaTime = 0;
  static inline float time = 0;                  // scaled seconds since start
  static inline float unscaledTime = 0;          // seconds since start
  static inline float realtimeSinceStartup = 0;  // from the clock source
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0;
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static void Reset();
};

// The one place that reads the system clock. The default advances with the
// frames it is given, so headless runs never wait; a front end or a test
// installs another.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Seconds since the engine started.
  virtual double RealtimeSinceStartup() const = 0;
  // Wall-clock milliseconds since the Unix epoch, UTC.
  virtual std::int64_t UnixTimeMilliseconds() const = 0;
  // Called by the engine once per frame with the frame's unscaled seconds.
  virtual void Advance(double seconds) {}
};

// Realtime is the sum of the frames; Unix time is the system's time at
// construction, on a whole second (or a set value), plus that sum. The whole
// second keeps the game's second counts alike in two runs started apart.
class SteppedClock : public ClockSource {
 public:
  SteppedClock();
  explicit SteppedClock(std::int64_t startUnixMilliseconds) : startUnixMs_(startUnixMilliseconds) {}
  double RealtimeSinceStartup() const override { return elapsed_; }
  std::int64_t UnixTimeMilliseconds() const override;
  void Advance(double seconds) override { elapsed_ += seconds; }
  void SetUnixTimeMilliseconds(std::int64_t now);

 private:
  std::int64_t startUnixMs_;
  double elapsed_ = 0;
};

// Reads the system clock; for front ends that run in real time.
class SystemClock : public ClockSource {
 public:
  SystemClock();
  double RealtimeSinceStartup() const override;
  std::int64_t UnixTimeMilliseconds() const override;

 private:
  double start_;
};

}  // namespace engine
