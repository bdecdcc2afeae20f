#pragma once
// The X display the window tests draw on: tests/support/test-display starts a
// virtual one for the test run and names it in the file SANDBAG_TEST_DISPLAY
// points at. A test that needs it skips itself when there is none:
//
//   if (!engine::testing::UseTestDisplay()) GTEST_SKIP() << engine::testing::kNoTestDisplay;
//
// Sound goes to SDL's dummy output, so tests never play on the machine's speakers, and the
// software renderer keeps to two threads, as the tests run side by side.

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine::testing {

inline constexpr const char* kNoTestDisplay = "no display: Xvfb could not be started (see test_display_start)";

inline bool UseTestDisplay() {
  const char* state = std::getenv("SANDBAG_TEST_DISPLAY");
  std::ifstream in(state ? state : "");
  std::string display;
  if (!(in >> display) || display.empty()) return false;
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LP_NUM_THREADS", "2", 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  return true;
}

}  // namespace engine::testing
