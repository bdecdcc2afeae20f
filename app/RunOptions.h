#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace sandbag {

// The tap on the consent question, given on the command line; without one the game waits, as it does on a phone.
enum class PrivacyAnswer { None, Accept, Refuse };

// The player bot of --autoplay: off, playing to win, or never firing (the losing path).
enum class Autoplay { Off, Win, Lose };

struct RunOptions {
  std::optional<double> seconds;  // of game time
  std::optional<long> frames;
  std::string dataFolder;
  std::string nativeSettings;  // JSON file scripting the simulated native layer
  std::uint32_t seed = 0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  int windowWidth = 540;  // the screen, at half size
  int windowHeight = 960;
  bool headless = false;   // no window even where there is a display
  std::string screenshot;  // PNG of the last frame drawn in the window, written at the end
  engine::LogLevel logLevel = engine::LogLevel::Log;
  PrivacyAnswer privacyAnswer = PrivacyAnswer::None;
  Autoplay autoplay = Autoplay::Off;
  std::optional<int> levels;  // battles the bot plays before it quits
  bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace sandbag
