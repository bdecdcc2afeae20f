/*
 * Maps both diamond flights to FloatItem's shared ones; the collect flight leaves its scale
 * unused.
 */
#include "combat_screens/rewards/FloatDiamond.h"

#include "combat_screens/rewards/FloatItemMgr.h"

void FloatDiamond::Moving(float angle, const Arg& arg) { BurstAndFlyIn(angle, arg); }

void FloatDiamond::Moving(float angle, const Arg& arg, float scale) { RingAndFlyIn(angle, arg); }
