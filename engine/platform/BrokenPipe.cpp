/*
 * Sets the process's SIGPIPE action to ignore; repeating the call changes nothing further.
 */
#include "engine/platform/BrokenPipe.h"

#include <csignal>

namespace engine {

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace engine
