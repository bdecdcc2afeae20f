// 1,000 running timers advanced by one engine frame. Target: at most 50 us.

#include <benchmark/benchmark.h>

#include "core/framework/Timer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kTimers = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_ThousandTimersOneFrame(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::Engine engine;
  float progress = 0;
  for (int i = 0; i < kTimers; ++i) {
    // Long enough never to fire; half of them report progress every frame, as count-downs do.
    auto onUpdate = i % 2 == 0 ? std::function<void(float)>([&](float elapsed) { progress += elapsed; }) : nullptr;
    Timer::Register(
        1e6f, [] {}, onUpdate, i % 4 == 0);
  }
  engine.Frame(kFrame);  // the manager starts and takes the queued timers
  for (auto _ : state) engine.Frame(kFrame);
  benchmark::DoNotOptimize(progress);
}
BENCHMARK(BM_ThousandTimersOneFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyEngineFrame(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
