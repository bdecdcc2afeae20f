#pragma once
// The busiest battle the game plays, for the frame benchmarks: level 50, the
// player's newest, a boss level with the widest alive cap (five), with the
// helicopter called in early beside the cap of planned enemies in cover, all
// of them firing, throwing grenades and launching missiles at a player who
// cannot die and never runs dry. A finger
// holds the aiming pad and steers the crosshair onto the boss, so the rifle
// fires every frame it can and the boss's hit points, the enemies' bars and
// warnings, the grenade marker and the hurt overlays are all up.
//
// It runs the whole game as the program does, headless: a store in a temp
// folder (a returning player past the tutorial with level 50 unlocked), the
// simulated phone, the start-up to the main menu, then "GAME_START". Frames
// are stepped at 1/60 s on a stepped clock and a fixed seed, so two runs play
// the same battle.
//
//   bench::BusiestBattle battle;
//   if (!battle.ok()) state.SkipWithError(battle.error().c_str());
//   for (auto _ : state) battle.Frame();
//
// A caller that draws the game (a window) passes hooks, gets the game at its
// main menu, and calls Start() when it wants the battle.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {
class SimulatedNative;
}
class BattleViewComponent;

namespace bench {

class BusiestBattle {
 public:
  static constexpr int kLevel = 50;

  // What is in the battle this frame.
  struct InFlight {
    int enemies = 0;  // living planned enemies
    int bosses = 0;   // living bosses
    int bullets = 0;  // the enemies' bullets flying
    int grenades = 0;
    int missiles = 0;
  };

  // What a caller adds to the game: `attach` is called on the new engine before the game starts, `afterFrame`
  // after each of its frames.
  struct Hooks {
    std::function<void(engine::Engine&)> attach;
    std::function<void()> afterFrame;
  };

  // Plays up to the busy state; ok() tells whether it was reached.
  BusiestBattle();
  // Plays up to the main menu only; Start() goes on.
  explicit BusiestBattle(Hooks hooks);
  ~BusiestBattle();
  BusiestBattle(const BusiestBattle&) = delete;
  BusiestBattle& operator=(const BusiestBattle&) = delete;

  bool ok() const { return error_.empty(); }
  // Why the busy state was not reached; empty when it was.
  const std::string& error() const { return error_; }

  // From the main menu to the busy state; false (see error()) when it was not reached.
  bool Start();
  // One frame of play: the finger's move (once in battle), then 1/60 s of the engine.
  void Frame();
  InFlight Count() const;
  // The boss is alive, the planned enemies are at the level's cap and the battle runs.
  bool IsBusy() const;

  engine::Engine& engine() { return *engine_; }

 private:
  bool Fail(std::string why);
  bool RunUntil(bool (BusiestBattle::*done)() const, float seconds);
  bool AtMenu() const;
  bool InCover() const;
  bool BossShooting() const;
  void SteerOntoTheBoss();

  Hooks hooks_;
  std::string folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::SimulatedNative> native_;
  BattleViewComponent* hud_ = nullptr;
  engine::Vector2 finger_;
  std::string error_;
};

}  // namespace bench
