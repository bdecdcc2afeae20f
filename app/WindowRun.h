#pragma once
// Runs the game in a window: the phone's screen drawn at the window's size,
// the mouse as the touch screen, Escape as the back key, the sound on the
// speaker, on the real clock at the game's frame rate (60 a second). Closing
// the window quits through the game's quit path, which saves; losing its
// focus sends the game to the background until it comes back. Without a
// display (or a GL context) the run says so and goes on headless.

#include "app/RunOptions.h"

namespace sandbag {

// Exit code of the run.
int RunInWindow(const RunOptions& options);

}  // namespace sandbag
