#pragma once
// Brings the player's progress from the key-value store into memory at
// start-up and writes it back when the application pauses or quits: the
// wallet and the settings flags itself, every persisted manager through its
// own load and save, in a fixed order. A save ends with one commit of the
// store, so a save is all or nothing on disk.
//
// Each persisted manager is one row of name, load and save; the orders list
// rows, so a manager's load and save always go by the same name and a failed
// load always keeps its save from writing over the stored values.

#include "core/data/ProgressSteps.h"
#include "core/framework/Singleton.h"

// A manager whose progress the store keeps: its name in the log, how it reads
// its keys and how it writes them back. A step is null where the manager has
// none here: nothing stored, or keys written the moment they change.
struct PersistedManager {
  const char* name;
  void (*load)();
  void (*save)();
};

// The managers that read their own keys later in the start-up, through LoadManager.
namespace PersistedManagers {
extern const PersistedManager kStrength, kChapter, kGetDiamonds, kWeaponShop, kGuidance, kSkill;
}

class GameDataManager : public Singleton<GameDataManager> {
 public:
  // Once per run, after the tables, the texts and the analytics set-up.
  void InitData();
  // Writes the complete current state and commits the store; false when the commit failed (logged).
  bool SaveData();

  // Loads a manager that reads its own keys elsewhere in the start-up; a failure there
  // also keeps its save from writing over the stored values.
  bool LoadManager(const PersistedManager& manager);

 private:
  friend class Singleton<GameDataManager>;
  GameDataManager() = default;

  ProgressSteps _steps;
};
