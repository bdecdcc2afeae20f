#pragma once
// The state of the running game that every part shares: the flow state, the
// wallet, the settings flags, the scenes, the loading controller, the ad
// start-up flags, the test-build flags, the layer numbers, the ad unit ids
// and the remote settings. Static only; values as at launch.

#include <string>

#include "engine/core/Object.h"
#include "engine/io/JsonTree.h"

class Loading;

class GameGlobalData {
 public:
  // Name of the last game-flow notification; a battle runs while it is "GAME_START" or "GAME_CONTINUE".
  static inline std::string GameState;
  static bool IsBattleRunning() { return GameState == "GAME_START" || GameState == "GAME_CONTINUE"; }
  static inline bool IsPass = false;           // the running or last battle was won
  static inline int ContinueCount = 0;         // continues offered in the running battle (at most 1)
  static inline bool IsHasShowBanner = false;  // the banner has been requested in this run

  static inline double gold = 0;
  static inline int diamond = 0;
  static inline bool isSound = false;
  static inline bool isMusic = false;
  static inline bool IsShake = false;

  static inline std::string CurGameSceneName;            // the scene in use
  static inline std::string LoadGameSceneName = "Main";  // the scene "LOAD_SCENE" loads
  static inline engine::Ref<Loading> LoadingManager;     // set when the loading controller is created

  static inline bool IsLoadingFinish = false;         // the menu loading chain has finished
  static inline bool InitAd = false;                  // the ad SDK has reported its start, successful or not
  static inline bool IsGameTest = false;              // test build: the menu shows its debug button
  static inline bool WithOutSDK = false;              // build without the native SDK
  static inline bool IsMatchTopScreen = false;        // tall-screen inset of the screens
  static inline bool isReloadBulletChangeGun = true;  // changing to an empty gun reloads it
  static inline engine::JsonTree RemoteConfig = engine::JsonTree::Object();  // the remote settings tree
  static const std::string GARDE_URL;  // the application's store page (a build setting)

  // Canvas layers.
  static constexpr int LAYER_UI_20 = 20;
  static constexpr int LAYER_UI_50 = 50;
  static constexpr int LAYER_UI_60 = 60;
  static constexpr int LAYER_UI_80 = 80;
  static constexpr int LAYER_UI_90 = 90;
  static constexpr int LAYER_UI_100 = 100;
  static constexpr int LAYER_UI_110 = 110;
  static constexpr int LAYER_UI_130 = 130;
  // Scene layers.
  static constexpr int LAYER_70 = 70;
  static constexpr int LAYER_75 = 75;
  static constexpr int LAYER_85 = 85;
  static constexpr int LAYER_120 = 120;

  // Ad units.
  static constexpr const char* AD_INTER = "interstitial_default";
  static constexpr const char* AD_VEDIO = "reward_revive";
  static constexpr const char* AD_NATIVE = "native";
  static constexpr const char* AD_MERC = "merc";
  static constexpr const char* AD_BANNER = "";
  static constexpr const char* AD_CHANNEL = "Ostre";
  // Service keys of the ad SDK's start: build settings, empty unless the build gives them. Never logged.
  static const std::string AD_APPKEY;   // the ad network's application key
  static const std::string AD_SECRET;   // its application secret
  static const std::string AD_UMENKEY;  // the analytics application key
};
