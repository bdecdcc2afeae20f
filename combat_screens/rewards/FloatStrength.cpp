/*
 * Maps both energy flights to FloatItem's shared ones; the collect flight leaves its scale unused.
 */
#include "combat_screens/rewards/FloatStrength.h"

#include "combat_screens/rewards/FloatItemMgr.h"

void FloatStrength::Moving(float angle, const Arg& arg) { BurstAndFlyIn(angle, arg); }

void FloatStrength::Moving(float angle, const Arg& arg, float scale) { RingAndFlyIn(angle, arg); }
