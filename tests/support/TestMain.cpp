// The test programs start as the game's program does: with SIGPIPE ignored,
// so a test server or transfer writing to a closed socket gets an error
// instead of ending the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/BrokenPipe.h"

int main(int argc, char** argv) {
  engine::IgnoreBrokenPipes();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
