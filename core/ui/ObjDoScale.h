#pragma once
// An endless pulse: from its own scale to 0.5 in 0.2 s (sine out) and
// back, for as long as the object lives. Any tween already running on the
// transform is stopped when it starts.

#include "engine/core/Component.h"

class ObjDoScale : public engine::Behaviour {
 public:
  static constexpr float kScale = 0.5f;
  static constexpr float kSeconds = 0.2f;  // game time, one way

  void Start() override;
};
