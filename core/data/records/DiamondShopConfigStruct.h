#pragma once
// One reward of the daily diamond shop; entry k has id k + 1.

#include "engine/core/Fields.h"

struct DiamondShopConfigStruct {
  int DiamondShopID = 0;  // 1-based entry number
  int DiamondNum = 0;     // diamonds
  int DiamondFree = 0;    // 1 free, other one video

  void Reflect(engine::Fields& f) {
    f("DiamondShopID", DiamondShopID);
    f("DiamondNum", DiamondNum);
    f("DiamondFree", DiamondFree);
  }
};
