#include "combat/scene/UiPoint.h"

#include <cmath>

void UiPoint::SetDir(const engine::Vector2& dir) {
  if (!jiantou || (dir.x == 0 && dir.y == 0)) return;
  // The roll that turns the up axis (0, 1) onto `dir`.
  float degrees = std::atan2(-dir.x, dir.y) * engine::Mathf::Rad2Deg;
  jiantou->SetLocalEulerAngles({0, 0, degrees});
}
