#pragma once
// The state the whole game shares: the flow state, the wallet, the player's
// switches and the build flags, and the numbers of the screen layers. Static
// fields only; each holds its value at load until the part that owns it sets it.

#include <string>

class GameGlobalData {
 public:
  // Canvas layers, by sorting order.
  static constexpr int LAYER_UI_20 = 20;
  static constexpr int LAYER_UI_50 = 50;    // main menu
  static constexpr int LAYER_UI_60 = 60;    // battle HUD, daily missions, hurt tips
  static constexpr int LAYER_UI_80 = 80;    // full screens
  static constexpr int LAYER_UI_90 = 90;    // dialogs
  static constexpr int LAYER_UI_100 = 100;  // continue and result
  static constexpr int LAYER_UI_110 = 110;  // rating prompt
  static constexpr int LAYER_UI_130 = 130;  // debug screen, ad-loading overlay, toast
  // Scene layers: plain parents of world objects.
  static constexpr int LAYER_70 = 70;    // camera rig, sprite table, weapon models
  static constexpr int LAYER_75 = 75;    // player and bullets
  static constexpr int LAYER_85 = 85;    // enemies and effects
  static constexpr int LAYER_120 = 120;  // flying reward items

  // Name of the last game-flow notification; a battle runs while it is "GAME_START" or "GAME_CONTINUE".
  static inline std::string GameState;
  static inline bool IsPass = false;  // the running or last battle was won

  static inline double gold = 0;  // the wallet
  static inline int diamond = 0;
  static inline bool isSound = false;  // sound effects on
  static inline bool isMusic = false;
  static inline bool IsShake = false;  // vibration on

  static inline bool IsGameTest = false;        // test build: the main menu shows the debug button
  static inline bool IsMatchTopScreen = false;  // tall-screen inset of the screens; no part of the game sets it
};
