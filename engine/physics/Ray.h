#pragma once
// A half-line from `origin` along `direction`.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float t) const { return origin + direction * t; }
};

}  // namespace engine
