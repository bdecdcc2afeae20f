#pragma once

#include <functional>
#include <memory>

#include "core/framework/Timer.h"

class PluginExtensions {
 public:
  // Cancels a timer that exists and is not cancelled, then runs `onComplete`
  // when one is given. An empty or already cancelled timer is left alone and
  // the action does not run. A completed timer only runs the action.
  static void CancelGracefully(const std::shared_ptr<Timer>& timer, const std::function<void()>& onComplete = nullptr);
  // Cancels the held timer, if any, and lets go of it: the handle is empty after.
  static void CancelAndRelease(std::shared_ptr<Timer>& timer);
};
