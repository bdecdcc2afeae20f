// One frame of the busiest battle (bench/support/BusiestBattle.h): the boss of
// level 50 beside the alive cap of planned enemies, their bullets, grenades
// and missiles in flight, the player's rifle firing and every overlay up.
// Each iteration is one 1/60 s frame, timed alone; the median frame is the
// figure ("median_ms"), since a frame where a grenade lands or a wave spawns
// costs more than the rest. Target: a median of at most 0.25 ms (release).

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BusiestBattle.h"

namespace {

constexpr int kFrames = 600;  // ten seconds of the battle

void BM_BusiestBattleFrame(benchmark::State& state) {
  bench::BusiestBattle battle;
  if (!battle.ok()) {
    state.SkipWithError(battle.error().c_str());
    return;
  }
  std::vector<double> frames;
  frames.reserve(kFrames);
  double enemies = 0, bullets = 0, grenades = 0, missiles = 0;
  int busy = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    battle.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frames.push_back(took.count());
    const bench::BusiestBattle::InFlight now = battle.Count();
    enemies += now.enemies;
    bullets += now.bullets;
    grenades += now.grenades;
    missiles += now.missiles;
    busy += battle.IsBusy();
  }
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  const double n = static_cast<double>(frames.size());
  state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
  // What the frames held on average, and the share of them at the busy state.
  state.counters["enemies"] = enemies / n;
  state.counters["bullets"] = bullets / n;
  state.counters["grenades"] = grenades / n;
  state.counters["missiles"] = missiles / n;
  state.counters["busy"] = busy / n;
}
BENCHMARK(BM_BusiestBattleFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
