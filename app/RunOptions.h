#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace sandbag {

struct RunOptions {
  std::optional<double> seconds;  // of game time
  std::optional<long> frames;
  std::string dataFolder;
  std::string nativeSettings;  // JSON file scripting the simulated native layer
  std::uint32_t seed = 0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  engine::LogLevel logLevel = engine::LogLevel::Log;
  bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace sandbag
