/*
 * Starts an endless yoyo scale tween, first killing the transform's other tweens so that none
 * competes for its scale.
 */
#include "core/ui/ObjDoScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void ObjDoScale::Start() {
  engine::Tweens::Kill(transform());
  engine::Tweens::Scale(transform(), kScale, kSeconds)
      .SetEase(engine::Ease::OutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}
