#pragma once
// The game as the program runs it, headless or in a window: the engine (on
// the clock given, a stepped one by default), the simulated native layer, the
// game's types, the program's own objects kept across scene loads (the
// consent answer, the start-up log, the run's log of screens, battles and
// status), and the first scene. Finish delivers the quit, whose path saves the player's
// progress, and saves the store.

#include <memory>

#include "app/RunOptions.h"
#include "app/StartupLog.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedNative.h"

namespace sandbag {

class GameSession {
 public:
  explicit GameSession(const RunOptions& options, std::unique_ptr<engine::ClockSource> clock = nullptr);

  engine::Engine& engine() { return engine_; }
  // One frame of `seconds`; false once the run is over (the game quit, or the start-up failed).
  bool Frame(float seconds);
  // The exit code: 0, or 1 when the start-up failed or the progress could not be saved.
  int Finish();

 private:
  static engine::Engine::Options EngineOptions(const RunOptions& options, std::unique_ptr<engine::ClockSource> clock);

  engine::Engine engine_;
  engine::SimulatedNative native_;
  engine::Ref<StartupLog> startup_;
};

// The frames a run is limited to by --frames or --seconds at 1/60 s each; -1 for none.
long FrameLimit(const RunOptions& options);

}  // namespace sandbag
