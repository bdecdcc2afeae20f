/*
 * Moves the effect straight to the end point in a fixed time whatever the distance, or over the
 * shared ring flight; both finish in Arrive.
 */
#include "combat_screens/rewards/FloatGetFirst.h"

#include "combat_screens/rewards/FloatItemMgr.h"
#include "engine/tween/Tweens.h"

void FloatGetFirst::Moving(float angle, const Arg& arg) {
  engine::Transform* t = transform();
  t->SetPosition(arg->start);
  engine::Tweens::Move(t, arg->end, kMoveTime).OnComplete([this, arg] { Arrive(arg); });
}

void FloatGetFirst::Moving(float angle, const Arg& arg, float scale) { RingAndFlyIn(angle, arg); }
