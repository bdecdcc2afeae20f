#pragma once
// A test that talks to a LocalWebServer: a fresh engine, the server's
// certificate trusted for this test alone, and the answers delivered.

#include <gtest/gtest.h>

#include "engine/io/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalWebServer.h"

namespace engine::testing {

class LocalWebFixture : public ::testing::Test {
 protected:
  static constexpr double kWaitSeconds = 10;  // bounds a broken transfer; a good one ends in milliseconds

  ~LocalWebFixture() override { WebRequest::TestTransport::Reset(); }

  void Trust(const LocalWebServer& server) { WebRequest::TestTransport::TrustCertificates(server.certificateFile()); }
  // Waits for the transfers in flight, then runs the frames that deliver their answers.
  void Answered() {
    ASSERT_TRUE(WebRequest::WaitForTransfers(kWaitSeconds));
    e.Frames(2);
  }

  EngineFixture e;
};

}  // namespace engine::testing
