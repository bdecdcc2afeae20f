#pragma once
// Runs the game headless at a fixed step, without sleeping, until the time
// or frame limit or until the application quits; then delivers the quit and
// saves the player's data.

#include "app/RunOptions.h"

namespace sandbag {

// Exit code of the run.
int RunHeadless(const RunOptions& options);

}  // namespace sandbag
