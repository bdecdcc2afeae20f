#include "app/WindowRun.h"

#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "engine/core/Debug.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Frontend.h"

namespace sandbag {

int RunInWindow(const RunOptions& options) {
  engine::Debug::SetConsoleLevel(options.logLevel);
  engine::Frontend::Settings settings;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  // Before the game starts loading: the front end decodes pictures and clips as they load.
  std::unique_ptr<engine::Frontend> frontend = engine::Frontend::Open(settings);
  if (!frontend) return RunHeadless(options);

  GameSession session(options, std::make_unique<engine::SystemClock>());
  frontend->Attach(session.engine());
  engine::FramePacer pacer(session.engine().clock());
  const long frameLimit = FrameLimit(options);
  for (long frame = 0; frameLimit < 0 || frame < frameLimit;) {
    if (!frontend->PumpEvents()) break;  // the window was closed
    if (frontend->background()) {
      pacer.Restart();  // no frames while away; the first one back is an ordinary one
      continue;
    }
    if (!session.Frame(pacer.Next())) break;
    frontend->Present();
    ++frame;
  }
  const bool pictured = options.screenshot.empty() || frontend->SaveScreenshot(options.screenshot);
  const int code = session.Finish();
  return pictured ? code : 1;
}

}  // namespace sandbag
