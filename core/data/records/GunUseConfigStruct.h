#pragma once
// One gun's weight when a trial gun is drawn.

#include "engine/core/Fields.h"

struct GunUseConfigStruct {
  int Id = 0;
  int GunID = 0;
  int ShootType = 0;  // 1 rifle list, any other the sniper list
  int UseRate = 0;    // weight of the draw
  int IsFirst = 0;

  void Reflect(engine::Fields& f) {
    f("Id", Id);
    f("GunID", GunID);
    f("ShootType", ShootType);
    f("UseRate", UseRate);
    f("IsFirst", IsFirst);
  }
};
