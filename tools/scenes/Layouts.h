#pragma once
// The layouts of the level scenes, one function each, two per chapter.

#include "tools/scenes/SceneLayout.h"

namespace scenes {

SceneLayout HarborA();
SceneLayout HarborB();
SceneLayout OldTownA();
SceneLayout OldTownB();
SceneLayout DesertBaseA();
SceneLayout DesertBaseB();
SceneLayout SnowfieldA();
SceneLayout SnowfieldB();
SceneLayout JungleA();
SceneLayout JungleB();
SceneLayout FortressA();
SceneLayout FortressB();

}  // namespace scenes
