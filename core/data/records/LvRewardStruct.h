#pragma once
// Gold of one level; row lv - 1 belongs to level lv.

#include "engine/core/Fields.h"

struct LvRewardStruct {
  int ID = 0;
  int FirstWinGold = 0;  // the level's gold, also the reward unit of the idle and daily features
  int RepeatGold = 0;
  int FailGold = 0;

  void Reflect(engine::Fields& f) {
    f("ID", ID);
    f("FirstWinGold", FirstWinGold);
    f("RepeatGold", RepeatGold);
    f("FailGold", FailGold);
  }
};
