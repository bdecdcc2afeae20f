#pragma once
// Content files read the way the bundle loader reads them, for the checks of
// the level scenes and templates: a text by path, an asset by its dotted name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Template.h"

namespace contentfiles {

std::string ReadText(const std::filesystem::path& file);
// The materials, templates and animator controllers a text names, loaded by their own kind's loader.
engine::AssetResolver ContentAssets(const std::filesystem::path& content);

// Instantiated roots destroyed again, with a frame of the engine to finish it.
struct Instantiated {
  std::vector<engine::GameObject*> roots;
  ~Instantiated();
};

}  // namespace contentfiles
