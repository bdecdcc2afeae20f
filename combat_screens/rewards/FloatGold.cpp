#include "combat_screens/rewards/FloatGold.h"

#include "combat_screens/rewards/FloatItemMgr.h"

void FloatGold::Moving(float angle, const Arg& arg) { BurstAndFlyIn(angle, arg); }
