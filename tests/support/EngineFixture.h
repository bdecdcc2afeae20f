#pragma once
// A fresh engine per test: fixed 1/60 s frames, seeded Random, a stepped
// clock, the console quiet below errors, and every log line kept in `log`.

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine::testing {

class EngineFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineFixture(std::uint32_t seed = 1) : engine_(MakeOptions(seed)) {}

  void Frame(float seconds = kFrame) { engine_.Frame(seconds); }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine_.Frame(seconds);
  }
  // Frames of `kFrame` until `seconds` of unscaled time have passed.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Frames until `done` holds; false when it never did within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 120) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }

  Engine& engine() { return engine_; }
  SteppedClock& clock() { return *clock_; }

  MemoryLogSink log;

 private:
  Engine::Options MakeOptions(std::uint32_t seed) {
    Debug::SetConsoleLevel(LogLevel::Error);
    Engine::Options options;
    options.seed = seed;
    auto clock = std::make_unique<SteppedClock>(1'700'000'000'000);
    clock_ = clock.get();
    options.clock = std::move(clock);
    return options;
  }

  SteppedClock* clock_ = nullptr;
  Engine engine_;
};

}  // namespace engine::testing
