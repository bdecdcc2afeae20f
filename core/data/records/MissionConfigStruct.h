#pragma once
// One daily mission; row i is mission i.

#include "engine/core/Fields.h"

struct MissionConfigStruct {
  int MissionID = 0;         // equal to the row position
  int LastMission = 0;       // 1 on the mission finished by all others
  double GoldReward = 0;     // times the newest level's gold
  double DiamondReward = 0;  // paid when the gold is 0
  int MissionCount = 0;      // target count

  void Reflect(engine::Fields& f) {
    f("MissionID", MissionID);
    f("LastMission", LastMission);
    f("GoldReward", GoldReward);
    f("DiamondReward", DiamondReward);
    f("MissionCount", MissionCount);
  }
};
