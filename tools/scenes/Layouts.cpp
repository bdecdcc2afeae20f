/*
 * Builds the twelve layouts on the first call and returns the same list from then on, so callers
 * can keep the reference.
 */
#include "tools/scenes/Layouts.h"

namespace scenes {

const std::vector<SceneLayout>& LevelSceneLayouts() {
  static const std::vector<SceneLayout> layouts{HarborA(),    HarborB(),    OldTownA(),   OldTownB(),
                                                DesertBaseA(), DesertBaseB(), SnowfieldA(), SnowfieldB(),
                                                JungleA(),    JungleB(),    FortressA(),  FortressB()};
  return layouts;
}

}  // namespace scenes
