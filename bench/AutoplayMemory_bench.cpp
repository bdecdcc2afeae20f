// The memory of a long play: 30 battles by the player bot from a new install.
// Reported: the peak resident size of the process (target: at most 150 MB) and
// the growth of the resident size from the end of battle 10 to the end of
// battle 30 (target: at most 5 %), which a leak between battles would show.
// Beside them, the live engine objects at both ends, which tell new content
// (the level map's cells, screens opened the first time) from memory held
// outside objects.

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <benchmark/benchmark.h>

#include "BotRun.h"
#include "engine/core/Engine.h"

namespace {

// The resident size now, in megabytes.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

struct Sample {
  double residentMb = 0;
  double objects = 0;
};

Sample Take() { return {ResidentMb(), static_cast<double>(engine::Engine::Current().objectCount())}; }

void BM_BotPlaysThirtyBattles(benchmark::State& state) {
  Sample ten, thirty;
  for (auto _ : state) {
    const int played = PlayBotBattles(30, [&](int battle) {
      if (battle == 10) ten = Take();
      if (battle == 30) thirty = Take();
    });
    if (played != 30) state.SkipWithError("the bot did not play thirty battles");
  }
  state.counters["peak_MB"] = PeakResidentMb();
  state.counters["rss10_MB"] = ten.residentMb;
  state.counters["rss30_MB"] = thirty.residentMb;
  state.counters["objects10"] = ten.objects;
  state.counters["objects30"] = thirty.objects;
  state.counters["growth_pct"] = ten.residentMb > 0 ? (thirty.residentMb - ten.residentMb) / ten.residentMb * 100 : 0;
}
BENCHMARK(BM_BotPlaysThirtyBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
