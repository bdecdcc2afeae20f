#pragma once
// Shows where a feature went: one first-get icon flies from a screen to a
// main-menu button (a given-up supply box to the supply button).

#include <functional>

#include "core/framework/Singleton.h"
#include "engine/core/Math.h"

class FirstFunctionManager : public Singleton<FirstFunctionManager> {
 public:
  static constexpr float kBurstRadius = 4;

  // Flies the icon from `startPos` to `endPos` (world points) and runs `action` when it lands.
  void Show(engine::Vector3 startPos, engine::Vector3 endPos, std::function<void()> action);

 private:
  friend class Singleton<FirstFunctionManager>;
  FirstFunctionManager() = default;
};
