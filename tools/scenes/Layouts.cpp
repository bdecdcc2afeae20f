#include "tools/scenes/Layouts.h"

namespace scenes {

const std::vector<SceneLayout>& LevelSceneLayouts() {
  static const std::vector<SceneLayout> layouts{HarborA()};
  return layouts;
}

}  // namespace scenes
