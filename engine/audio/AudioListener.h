#pragma once
// Where the game is heard from. Headless nothing is heard; the listener marks
// the object a front end's mixer hears from.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {};

}  // namespace engine
