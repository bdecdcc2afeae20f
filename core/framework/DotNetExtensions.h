#pragma once

#include <functional>
#include <type_traits>

class DotNetExtensions {
 public:
  // Calls the action with its arguments when it is set; returns whether it did.
  template <class... Args>
  static bool InvokeGracefully(const std::function<void(Args...)>& action, std::type_identity_t<Args>... args) {
    if (!action) return false;
    action(args...);
    return true;
  }
};
