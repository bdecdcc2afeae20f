#pragma once
// The layouts of the level scenes, one function each, two per chapter.

#include "tools/scenes/SceneLayout.h"

namespace scenes {

SceneLayout HarborA();

}  // namespace scenes
