#pragma once
// A battle that cannot be built (its scene bundle, a player, gun or effect
// template, a gun row, the camera rig, or a scene without a start point or a
// Left cover point) is given up here instead of leaving the loading screen up
// for ever: the missing item is logged, the loading screen hides, the battle
// HUD closes, the game goes back to the main menu ("GAME_MAIN") and a toast
// says the battle could not be loaded.

#include <string>

class BattleLoadFailure {
 public:
  // `what` names the missing item, e.g. "the player template Assets.Project.Prefabs.Player.X.prefab".
  static void Report(const std::string& what);
};
