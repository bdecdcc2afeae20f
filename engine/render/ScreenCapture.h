#pragma once
// Screenshots of what the screen shows, as PNG files of the screen's size.
// Headless nothing is drawn, so the picture is black; a front end hands the
// engine its last frame through SetFrameSource.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

class ScreenCapture {
 public:
  // Writes the screen to `file` at once (folders are not created). False, with
  // a log line, when the file cannot be written.
  static bool CaptureScreenshot(const std::filesystem::path& file);

  // RGB rows, top row first, of Screen::width x Screen::height; null for a black frame.
  using FrameSource = std::function<std::vector<std::uint8_t>()>;
  static void SetFrameSource(FrameSource source);
};

}  // namespace engine
