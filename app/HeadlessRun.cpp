/*
 * Steps a GameSession at 1/60 s until its limit or end, and returns its exit code.
 */
#include "app/HeadlessRun.h"

#include "app/GameSession.h"
#include "engine/core/Debug.h"

namespace sandbag {

int RunHeadless(const RunOptions& options) {
  GameSession session(options);
  const long frameLimit = FrameLimit(options);
  // A negative limit never stops the loop; a limit of 0 runs no frame but still reaches Finish.
  for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    if (!session.Frame(1.0f / 60.0f)) break;
  }
  const int code = session.Finish();
  if (options.screenshot.empty()) return code;
  engine::Debug::LogError("--screenshot " + options.screenshot + ": nothing is drawn without a window; none written");
  return 1;
}

}  // namespace sandbag
