#pragma once
// A write to a socket or pipe whose reader has gone raises SIGPIPE, whose
// default action ends the process. The web transfers run with curl's no-signal
// option (their worker threads must take no signals), which also drops curl's
// own guard around its TLS writes; a server that closes at the wrong moment
// would then end the game. Programs ignore the signal once, first thing in
// main: such a write fails with EPIPE instead, and its caller sees the error.

namespace engine {

// Process-wide and idempotent.
void IgnoreBrokenPipes();

}  // namespace engine
