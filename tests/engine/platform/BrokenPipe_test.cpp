/*
 * Checks that IgnoreBrokenPipes turns a write to a closed socket into an ordinary error instead of
 * a fatal signal.
 */
#include "engine/platform/BrokenPipe.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <gtest/gtest.h>

namespace engine {
namespace {

bool BrokenPipesIgnored() {
  struct sigaction current {};
  // A null new action only reads the current one.
  sigaction(SIGPIPE, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

TEST(BrokenPipe, TheTestProgramsStartWithItIgnored) { EXPECT_TRUE(BrokenPipesIgnored()); }

TEST(BrokenPipe, AWriteToASocketWhoseReaderHasGoneFailsInsteadOfEndingTheProcess) {
  std::signal(SIGPIPE, SIG_DFL);  // as a program starts
  IgnoreBrokenPipes();
  ASSERT_TRUE(BrokenPipesIgnored());
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  // With the peer closed, the write below would raise SIGPIPE and end the test program under the
  // default action.
  close(ends[1]);
  errno = 0;
  EXPECT_EQ(write(ends[0], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(ends[0]);
}

}  // namespace
}  // namespace engine
