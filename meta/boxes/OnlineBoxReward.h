#pragma once
// A drawn supply-box reward: 1 gold (already times the level reward), 2 energy, 3 diamonds.

struct OnlineBoxReward {
  int rewardType = 0;
  int rewardNum = 0;
};
