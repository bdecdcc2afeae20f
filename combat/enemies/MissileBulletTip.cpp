/*
 * Shrinks the marker with one scale tween, killing any earlier one so that a reused marker starts
 * again at full size.
 */
#include "combat/enemies/MissileBulletTip.h"

#include "engine/tween/Tweens.h"

void MissileBulletTip::StartWarning(float time) {
  engine::Tweens::Kill(transform());
  transform()->SetLocalScale(engine::Vector3::one);
  engine::Tweens::Scale(transform(), kEndScale, time);
}

void MissileBulletTip::Recycle() { engine::Tweens::Kill(transform()); }
