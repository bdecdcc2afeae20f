// The tests' web server itself: it must outlive clients that go away at any
// moment, as the game's transfers do when a newer request replaces them.
#include "tests/support/LocalWebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LocalWebFixture.h"

namespace engine {
namespace {

using testing::LocalWebServer;

volatile std::sig_atomic_t brokenPipes = 0;

// Counts SIGPIPE while it lives, in place of the ignoring the test program starts with.
class BrokenPipeCounter {
 public:
  BrokenPipeCounter() {
    brokenPipes = 0;
    struct sigaction counting {};
    counting.sa_handler = [](int) { brokenPipes = brokenPipes + 1; };
    sigaction(SIGPIPE, &counting, &before_);
  }
  ~BrokenPipeCounter() { sigaction(SIGPIPE, &before_, nullptr); }

 private:
  struct sigaction before_ {};
};

// A client that shakes hands, asks for `path` and drops the connection with a
// reset instead of reading the answer.
void AskAndReset(int port, const std::string& path) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());  // no verification: only the bytes matter here
  SSL* ssl = SSL_new(context);
  SSL_set_fd(ssl, socket);
  EXPECT_EQ(SSL_connect(ssl), 1);
  const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  EXPECT_GT(SSL_write(ssl, request.data(), static_cast<int>(request.size())), 0);
  linger reset{1, 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
  close(socket);
  SSL_free(ssl);
  SSL_CTX_free(context);
}

class LocalWebServerTest : public testing::LocalWebFixture {};

TEST_F(LocalWebServerTest, AClientThatResetsTheConnectionRaisesNoSignalAndTheNextIsServed) {
  LocalWebServer server({{"/stall", {200, "", true}}, {"/page", {200, "after"}}});
  Trust(server);
  BrokenPipeCounter counter;
  AskAndReset(server.port(), "/stall");
  // One connection at a time: once the next is answered, the server is done with the first.
  auto request = WebRequest::Get(server.Url("/page"));
  request->Send();
  Answered();
  EXPECT_EQ(request->text(), "after");
  EXPECT_EQ(brokenPipes, 0);
}

}  // namespace
}  // namespace engine
