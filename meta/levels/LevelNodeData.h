#pragma once
// One level's entry on the level map.

#include "core/data/records/LevelConfigStruct.h"

struct LevelNodeData {
  int LevelIndex = 0;           // level number, from 1
  int StyleIndex = 0;           // the row's ChapterId: the cell layout, from 1
  int ColorIndex = 0;           // the row's ColorId: the cell tint, from 1
  int unlockWeaponId = -1;      // the gun given for passing the level; -1 for none
  LevelConfigStruct LevelData;  // the level row (IsBoss marks a boss level)
};
