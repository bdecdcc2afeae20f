#pragma once

#include <functional>
#include <type_traits>

#include "core/framework/DotNetExtensions.h"
#include "engine/core/Transform.h"

class KestleExtensions {
 public:
  // For the UI's actions without or with one argument: calls when set, returns whether it did.
  template <class... Args>
  static bool InvokeGracefully(const std::function<void(Args...)>& action, std::type_identity_t<Args>... args) {
    return DotNetExtensions::InvokeGracefully<Args...>(action, args...);
  }

  // Local position zero, rotation identity, scale one: for an object just placed under a parent.
  static void SetTransformOrigin(engine::Transform* transform);
  // Both corner offsets zero, so the rectangle fills its parent; logged and
  // left alone for a transform that is no UI rectangle.
  static void SetUIStretch(engine::Transform* transform);
};
