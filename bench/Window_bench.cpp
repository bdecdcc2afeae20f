// Frames drawn per second in a 540 x 960 window on the software renderer
// (Mesa's llvmpipe): each frame is the engine's whole frame, its drawing and
// the copy to the window. Target: at least 60 (release), for the main menu
// and for the busiest battle (bench/support/BusiestBattle.h: the boss of
// level 50 beside its alive cap, all of them firing). Without an X display the
// window opens on SDL's offscreen driver.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/BusiestBattle.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/window/Frontend.h"

namespace {

// The game in a hidden window, at its main menu until the battle is asked for. The game starts once a process
// (its managers outlive an engine), so both benchmarks share it, the menu's first.
class WindowedGame {
 public:
  static WindowedGame& Shared() {
    static WindowedGame* game = new WindowedGame();  // lives as long as the process
    return *game;
  }

  WindowedGame() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Frontend::Settings settings;
    settings.hidden = true;
    frontend = engine::Frontend::Open(settings);
    if (!frontend) return;
    battle = std::make_unique<bench::BusiestBattle>(bench::BusiestBattle::Hooks{
        [this](engine::Engine& engine) { frontend->Attach(engine); }, [this] { frontend->Present(); }});
  }

  // Empty when the game is up; else what went wrong.
  const char* Problem() const {
    if (!frontend) return "no window";
    return battle->ok() ? nullptr : battle->error().c_str();
  }
  void Report(benchmark::State& state) {
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws_per_frame"] = static_cast<double>(frontend->TakeDrawCount()) /
                                        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }

  std::unique_ptr<engine::Frontend> frontend;
  std::unique_ptr<bench::BusiestBattle> battle;
};

void BM_MainMenuFramesInAWindow(benchmark::State& state) {
  WindowedGame& game = WindowedGame::Shared();
  if (const char* problem = game.Problem()) {
    state.SkipWithError(problem);
    return;
  }
  game.frontend->TakeDrawCount();  // from here on
  for (auto _ : state) game.battle->Frame();
  game.Report(state);
}
BENCHMARK(BM_MainMenuFramesInAWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_BusiestBattleFramesInAWindow(benchmark::State& state) {
  WindowedGame& game = WindowedGame::Shared();
  static const bool started = game.Problem() == nullptr && game.battle->Start();  // once; later runs fight on
  if (!started) {
    state.SkipWithError(game.Problem() ? game.Problem() : "the battle did not start");
    return;
  }
  game.frontend->TakeDrawCount();  // from here on
  for (auto _ : state) game.battle->Frame();
  game.Report(state);
  const bench::BusiestBattle::InFlight now = game.battle->Count();
  state.counters["enemies"] = now.enemies;
  state.counters["bosses"] = now.bosses;
  state.counters["missiles"] = now.missiles;
}
BENCHMARK(BM_BusiestBattleFramesInAWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
