#include "engine/window/GameWindow.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/window/Frontend.h"
#include "support/TestDisplay.h"

namespace engine {
namespace {

struct NoWindowCase {
  const char* name;
  bool onTestDisplay;   // else a display that is not there
  const char* driver;   // SDL_VIDEODRIVER, or null
  const char* glVersion;  // what Mesa claims, or null
  const char* said;
};

class NoWindow : public ::testing::TestWithParam<NoWindowCase> {};

// Without a display or a GL 3.3 context there is no window: one line says which, and the run goes
// on headless.
TEST_P(NoWindow, OneLineSaysWhichAndThereIsNoWindow) {
  const NoWindowCase c = GetParam();
  if (c.onTestDisplay && !testing::UseTestDisplay()) GTEST_SKIP() << testing::kNoTestDisplay;
  if (!c.onTestDisplay) setenv("DISPLAY", ":65000", 1);
  if (c.driver) setenv("SDL_VIDEODRIVER", c.driver, 1);
  if (c.glVersion) setenv("MESA_GL_VERSION_OVERRIDE", c.glVersion, 1);
  MemoryLogSink log;
  EXPECT_EQ(Frontend::Open({}), nullptr);
  EXPECT_TRUE(log.Contains(c.said, LogLevel::Warning)) << c.name;
  EXPECT_TRUE(log.Contains("running headless")) << c.name;
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NoWindow,
    ::testing::Values(NoWindowCase{"no display", false, nullptr, nullptr, "window: no display"},
                      NoWindowCase{"no GL in the driver", false, "dummy", nullptr, "cannot open an OpenGL window"},
                      NoWindowCase{"an old GL", true, nullptr, "2.1", "no OpenGL 3.3 context"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(GameWindow, OpensAtItsSizeOnADisplay) {
  if (!testing::UseTestDisplay()) GTEST_SKIP() << testing::kNoTestDisplay;
  GameWindow::Settings settings;
  settings.width = 320;
  settings.height = 480;
  settings.hidden = true;
  auto window = GameWindow::Open(settings);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->width(), 320);
  EXPECT_EQ(window->height(), 480);
}

}  // namespace
}  // namespace engine
