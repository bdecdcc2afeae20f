#pragma once
// One gold bonus of the daily diamond shop; entry k has id k + 1.

#include "engine/core/Fields.h"

struct GoldRewardConfigStruct {
  int GoldRewardID = 0;   // 1-based entry number
  int GoldRewardNum = 0;  // times the newest level's gold

  void Reflect(engine::Fields& f) {
    f("GoldRewardID", GoldRewardID);
    f("GoldRewardNum", GoldRewardNum);
  }
};
