#pragma once
// One level; row i is level i + 1.

#include "engine/core/Fields.h"

struct LevelConfigStruct {
  int ID = 0;
  int LevelID = 0;         // the level number
  int SceneId = 0;         // key into SceneConfig
  double defenseRate = 0;  // read when the boss is made
  double healthRate = 0;
  double attackRate = 0;  // enemy damage factor of the level
  int ColorId = 0;        // level-map tint, 1-based
  int ChapterId = 0;      // chapter and level-map layout, 1-based
  int IsBoss = 0;         // 0, or the EnemyID of the boss that closes the level

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("LevelID", LevelID);
    f("SceneId", SceneId);
    f("defenseRate", defenseRate);
    f("healthRate", healthRate);
    f("attackRate", attackRate);
    f("ColorId", ColorId);
    f("ChapterId", ChapterId);
    f("IsBoss", IsBoss);
  }
};
