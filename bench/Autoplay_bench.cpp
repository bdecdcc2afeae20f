// Levels 1 to 10 played by the player bot, headless, from the launch of a new
// install (the consent, the tutorial, the menus and pop-ups between battles) to
// the tenth battle's end and the quit. Target: at most 3 s of wall time (release).

#include <benchmark/benchmark.h>

#include "BotRun.h"

namespace {

void BM_BotPlaysLevelsOneToTen(benchmark::State& state) {
  for (auto _ : state) {
    const int played = PlayBotBattles(10);
    if (played != 10) state.SkipWithError("the bot did not play ten battles");
  }
}
BENCHMARK(BM_BotPlaysLevelsOneToTen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
