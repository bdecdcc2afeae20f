#pragma once
// What the fuzz targets of the game's outside inputs run on, made once per
// process: an engine stepped by hand with the log quiet, and a data folder
// that cannot be made, so nothing an input causes reaches the disk (the
// key-value store stays in memory and screenshots are refused).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace fuzz {

class FuzzGame {
 public:
  // The one session; the first call sets it up.
  static FuzzGame& Get();

  engine::Engine& engine() { return engine_; }
  // One frame of 1/60 s: whatever the input posted is delivered.
  void Frame() { engine_.Frame(1.0f / 60.0f); }
  // The 18 configuration tables the game ships, for the code that reads them.
  static void LoadShippedTables();

 private:
  FuzzGame();
  engine::Engine engine_;
};

// The input's text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first line of `text` (without its "\n"), and `text` moved past it.
inline std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

}  // namespace fuzz
