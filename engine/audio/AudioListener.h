#pragma once
// Where the game is heard from. Headless nothing is heard; the listener marks
// the object a front end's mixer hears from.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // Silences everything heard while set (a front end's mixer pauses its output).
  static inline bool pause = false;
};

}  // namespace engine
