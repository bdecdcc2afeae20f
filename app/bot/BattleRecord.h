#pragma once
// One battle as the bot saw it end: from "GAME_START" (or a restart) to
// "GAME_RESULT", one log line with the level, the result, the game time, the
// kills, head kills, battle gold and hit points left, and a digest of the
// fight: the positions and hit points of the player and every enemy, the
// boss included, hashed once a second of game time. Two seeded runs that
// play alike print the same lines.

#include <cstdint>
#include <string>

namespace bot {

class BattleRecord {
 public:
  struct Result {
    int level = 0;
    bool won = false;
    float seconds = 0;  // of game time
    int kills = 0;
    int headKills = 0;
    double gold = 0;
    int hitPoints = 0;
    std::uint64_t digest = 0;
  };

  // A battle starts (or starts over): its clock and digest from zero.
  void Start();
  // Once a frame while the battle runs; hashes the combatants every second of game time.
  void Update();
  // The battle has its result: its line, which the caller logs.
  Result Finish(bool won);
  bool running() const { return running_; }

  static std::string Line(const Result& result);

 private:
  void Sample();

  bool running_ = false;
  float startedAt_ = 0;
  float nextSample_ = 0;
  std::uint64_t digest_ = 0;
};

}  // namespace bot
