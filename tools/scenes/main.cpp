// Makes the level scenes from their layouts.
//
//   make_scenes --out <folder>     writes <folder>/<SceneName>.kestle for every level scene
//   make_scenes --verify <folder>  exits with 1 when a scene there differs from its layout
//
// The scenes are kept in content/ (Assets/Project/Scenes/Levels); the build
// verifies them, so a scene edited by hand, or a layout changed without
// writing the scenes again, fails the build.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "core/app/GameLayers.h"
#include "tools/scenes/JsonText.h"
#include "tools/scenes/SceneBuilder.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode != "--out" && mode != "--verify") {
    std::cerr << "usage: make_scenes --out|--verify <folder>\n";
    return 2;
  }
  std::filesystem::path folder = argv[2];
  RegisterGameLayers();
  int failures = 0;
  for (const scenes::SceneLayout& layout : scenes::LevelSceneLayouts()) {
    std::filesystem::path file = folder / (layout.sceneName + ".kestle");
    std::string text;
    try {
      text = scenes::JsonText(scenes::BuildScene(layout));
    } catch (const scenes::LayoutError& error) {
      std::cerr << "make_scenes: " << error.what() << "\n";
      ++failures;
      continue;
    }
    if (mode == "--verify") {
      if (ReadFile(file) != text) {
        std::cerr << "make_scenes: " << file.string() << " differs from its layout; run make_scenes --out "
                  << folder.string() << "\n";
        ++failures;
      }
      continue;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "make_scenes: cannot write " << file.string() << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
