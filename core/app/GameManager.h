#pragma once
// The run's manager on the object "GameManager" of the scene "Main": when it
// wakes it brings every manager up in a fixed order, before its first frame
// it signs the player in (the main menu and the menu's loading chain follow),
// every frame it advances the enemy and then the player state machines, and
// it saves the player's progress when the application pauses or quits.

#include <memory>

#include "core/framework/fsm/FsmManager.h"
#include "engine/core/Component.h"
#include "services/SDKManager.h"

class GameManager : public engine::Behaviour {
 public:
  bool withOutSDK = false;  // forces the analytics debug flag off

  static MerrowGames::Framework::Fsm::FsmManager* EnemyFsmMgr() { return _enemyFsmManager.get(); }
  static MerrowGames::Framework::Fsm::FsmManager* PlayerFsmMgr() { return _playerFsmManager.get(); }

  // The player's progress to the store.
  static void SaveGame();

  void Reflect(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Wires the players of sounds to the settings the progress holds.
  static void ConnectAudio();
  static void InitAnalytics(bool withOutSDK);
  // Builds "register" on the first launch and "dau" on the first launch of a day.
  static void CountLaunch();

  static inline std::unique_ptr<MerrowGames::Framework::Fsm::FsmManager> _enemyFsmManager;
  static inline std::unique_ptr<MerrowGames::Framework::Fsm::FsmManager> _playerFsmManager;
  static inline std::unique_ptr<SDKManager> _sdkMgr;
};
