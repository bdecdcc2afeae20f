#pragma once
// How a gun is obtained, keyed by `GunID`.

#include "engine/core/Fields.h"

struct GunShopConfigStruct {
  int GunID = 0;     // key, unique
  int CostType = 0;  // 1 gold, 2 diamonds
  int CostNum = 0;   // price
  int GetType = 0;   // 0 bought, 1 level reward, 2 sign-in gift
  int GetTimes = 0;  // the level to pass (GetType 1) or the sign-in day (GetType 2)

  void Reflect(engine::Fields& f) {
    f("GunID", GunID);
    f("CostType", CostType);
    f("CostNum", CostNum);
    f("GetType", GetType);
    f("GetTimes", GetTimes);
  }
};
