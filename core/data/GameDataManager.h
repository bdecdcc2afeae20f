#pragma once
// Brings the player's progress from the key-value store into memory at
// start-up and writes it back when the application pauses or quits: the
// wallet and the settings flags itself, every persisted manager through its
// own load and save, in a fixed order. A save ends with one commit of the
// store, so a save is all or nothing on disk.

#include <functional>
#include <string>

#include "core/data/ProgressSteps.h"
#include "core/framework/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
 public:
  // Once per run, after the tables, the texts and the analytics set-up.
  void InitData();
  // Writes the complete current state and commits the store; false when the commit failed (logged).
  bool SaveData();

  // Loads a manager that reads its own keys elsewhere in the start-up, so that a failure
  // there also keeps its save from writing over the stored values.
  bool LoadManager(const std::string& manager, const std::function<void()>& load) {
    return _steps.Load(manager, load);
  }

 private:
  friend class Singleton<GameDataManager>;
  GameDataManager() = default;

  ProgressSteps _steps;
};
