#pragma once
// Where the player's files live on this machine. The first of these wins:
// the program's `--data DIR` (SetOverride), $SANDBAG_DATA, $XDG_DATA_HOME/sandbag,
// ~/.local/share/sandbag (without HOME: "sandbag" in the working folder). An empty
// variable counts as unset. Main thread only.

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // An empty path clears the override.
  static void SetOverride(std::filesystem::path folder);
  // Resolves the folder and creates it when missing; a folder that cannot be
  // created is logged and still returned, so the caller's open fails and says so.
  static std::filesystem::path Path();
};

}  // namespace engine
