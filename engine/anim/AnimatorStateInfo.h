#pragma once
// What one layer of an animator is playing. The name views the controller's
// state name and stays valid while the animator keeps that controller.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string_view name;     // empty when nothing plays
  float normalizedTime = 0;  // 0 at the start, 1 at the end of the first play; looping states go on counting
  float length = 0;          // seconds of one play at the state's speed
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
