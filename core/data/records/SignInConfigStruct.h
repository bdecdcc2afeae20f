#pragma once
// One sign-in day (1 to 7) or the first cycle's gun (8), keyed by `Id`.

#include "engine/core/Fields.h"

struct SignInConfigStruct {
  int Id = 0;           // key, unique
  int RewardType = 0;   // 0 diamonds, other a gun
  int RewardCount = 0;  // diamonds, or the gun id

  void Reflect(engine::Fields& f) {
    f("Id", Id);
    f("RewardType", RewardType);
    f("RewardCount", RewardCount);
  }
};
