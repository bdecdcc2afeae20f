#pragma once
// One asset of content/, as the packer bundles it.

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct ContentAsset {
  std::string path;        // dotted: "Assets.Project.GameJson.LevelConfig.json"
  std::string sourcePath;  // as in content/: "Assets/Project/GameJson/LevelConfig.json"
  std::string kind;        // the engine's asset kind: "template", "scene", "text", "sprite", "clip", ...
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> dependencies;  // dotted paths of the assets it names
};

// What went wrong, or might have, while packing.
struct PackReport {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool ok() const { return errors.empty(); }
};

}  // namespace pack
