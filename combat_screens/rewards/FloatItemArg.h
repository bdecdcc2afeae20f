#pragma once
// What one spawn call hands every item it flies: the same record for all of them.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct FloatItemArg {
  engine::Vector3 start;                   // world point where the items appear
  engine::Vector3 end;                     // world point they fly to
  float circleRadius = 0;                  // the largest burst distance
  std::function<void()> onComplete;        // once per item at its arrival; may be empty
  engine::Ref<engine::Transform> endTran;  // the live target of battle coins
};
