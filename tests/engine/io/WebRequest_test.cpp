/*
 * Checks web requests against a small server on this machine. Get or Post builds a request, Send
 * hands it to a worker, and the answer reaches the request on a later engine frame, where result,
 * text and callbacks change. Most tests run these steps through Fetch and then look at the request
 * and at what the server received. A server's certificate has to be trusted before sending, or the
 * connection is refused.
 */
#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/support/EngineFixture.h"
#include "tests/support/LocalWebFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::LocalWebServer;
using Result = WebRequest::Result;

class WebRequestTest : public testing::LocalWebFixture {
 protected:
  // Sends, waits for the worker, then runs the frame that delivers the answer.
  std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
    request->Send();
    // Without this wait the frame could run before the worker has finished and would have nothing
    // to deliver.
    EXPECT_TRUE(WebRequest::WaitForTransfers(kWaitSeconds));
    e.Frame();
    EXPECT_TRUE(request->isDone());
    return request;
  }
};

TEST_F(WebRequestTest, HttpsAnswerFromATrustedServerArrivesWithStatusTextAndBytes) {
  LocalWebServer server({{"/VersionControl/1.0.json", {200, R"({"ads_int_count": 8})"}}});
  Trust(server);

  auto request = Fetch(WebRequest::Get(server.Url("/VersionControl/1.0.json")));

  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), R"({"ads_int_count": 8})");
  // text and data are two views of one body, so their lengths agree.
  EXPECT_EQ(request->data().size(), request->text().size());
  EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /VersionControl/1.0.json HTTP/1.1"});
}

TEST_F(WebRequestTest, ErrorStatusesKeepTheirBodyAndReportTheStatus) {
  struct Case {
    int status;
    const char* body;
  };
  // The server is made anew for each status and so has to be trusted again in each round.
  for (Case c : {Case{404, "<html>missing</html>"}, Case{500, "broken"}}) {
    SCOPED_TRACE(c.status);
    LocalWebServer server({{"/file", {c.status, c.body}}});
    Trust(server);

    auto request = Fetch(WebRequest::Get(server.Url("/file")));

    // The server did answer, which sets this result apart from ConnectionError, where there is no
    // status and no body.
    EXPECT_EQ(request->result(), Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->error(), "HTTP " + std::to_string(c.status));
    EXPECT_EQ(request->text(), c.body);
  }
}

TEST_F(WebRequestTest, CertificateOutsideTheSystemStoreIsRefused) {
  LocalWebServer server({{"/file", {200, "secret"}}});

  // Trust was not called for this server, so its certificate is unknown to the client.
  auto request = Fetch(WebRequest::Get(server.Url("/file")));

  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_NE(request->error(), "");
  // 0 stands for no HTTP answer at all: the TLS handshake comes before any request is sent, which
  // is also why the server lists no request line.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(request->text(), "");
  EXPECT_TRUE(server.requestLines().empty());
}

TEST_F(WebRequestTest, PlainHttpAndOtherSchemesAreRefusedWithoutConnecting) {
  // This server would answer plain HTTP, so its empty list at the end shows that the client never
  // sent the request.
  LocalWebServer server({{"/file", {200, "plain"}}}, LocalWebServer::Scheme::Http);
  for (std::string url : {server.Url("/file"), std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/")}) {
    SCOPED_TRACE(url);
    auto request = Fetch(WebRequest::Get(url));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("only https"), std::string::npos) << request->error();
  }
  EXPECT_TRUE(server.requestLines().empty());
}

TEST_F(WebRequestTest, TestTransportAllowsPlainHttpButNoOtherScheme) {
  LocalWebServer server({{"/file", {200, "plain"}}}, LocalWebServer::Scheme::Http);
  WebRequest::TestTransport::AllowPlainHttp(true);

  EXPECT_EQ(Fetch(WebRequest::Get(server.Url("/file")))->text(), "plain");
  // The switch opens http alone; a file address is still refused.
  EXPECT_EQ(Fetch(WebRequest::Get("file:///etc/hostname"))->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, PostSendsTheFormUrlEncoded) {
  LocalWebServer server({{"/cgi-bin/gts/time5a.pr?a=1", {200, "1700000000"}}});
  Trust(server);

  // The value "x y&z" is sent as x%20y%26z; a bare & would start another field. The a=1 in the
  // address stays there and is not merged with the form's own a.
  auto request = Fetch(WebRequest::Post(server.Url("/cgi-bin/gts/time5a.pr?a=1"), {{"a", "1"}, {"b", "x y&z"}}));
  // An empty form is still sent as a POST, with an empty body.
  auto empty = Fetch(WebRequest::Post(server.Url("/cgi-bin/gts/time5a.pr?a=1"), {}));

  EXPECT_EQ(request->text(), "1700000000");
  EXPECT_EQ(empty->result(), Result::Success);
  EXPECT_EQ(server.requestLines(), (std::vector<std::string>{"POST /cgi-bin/gts/time5a.pr?a=1 HTTP/1.1",
                                                             "POST /cgi-bin/gts/time5a.pr?a=1 HTTP/1.1"}));
  EXPECT_EQ(server.requestBodies(), (std::vector<std::string>{"a=1&b=x%20y%26z", ""}));
}

TEST_F(WebRequestTest, AnswerCompletesOnALaterFrameOnly) {
  LocalWebServer server({{"/file", {200, "late"}}});
  Trust(server);
  auto request = WebRequest::Get(server.Url("/file"));
  int completions = 0;
  // Set before Send, so that no completion can be missed.
  request->OnCompleted([&](AsyncOperation&) { ++completions; });

  request->Send();
  ASSERT_TRUE(WebRequest::WaitForTransfers(10));
  // The transfer is over, yet the request still reads as in progress, since its state changes on a
  // frame and not on the worker.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), Result::InProgress);
  e.Frame();
  // The second frame shows that the callback is not run again.
  e.Frame();

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->text(), "late");
}

TEST_F(WebRequestTest, SilentServerEndsInATimeout) {
  // The third value keeps the server silent, so the time limit is what ends the transfer.
  LocalWebServer server({{"/slow", {200, "", true}}});
  Trust(server);
  auto request = WebRequest::Get(server.Url("/slow"));
  // Set before Fetch, which does the sending.
  request->timeout = 0.3;

  Fetch(request);

  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, AbortEndsATransferInFlight) {
  LocalWebServer server({{"/slow", {200, "", true}}});
  Trust(server);
  auto request = WebRequest::Get(server.Url("/slow"));
  request->Send();

  request->Abort();
  // Fetch calls Send a second time. The outcome must still be the abort, so a repeated Send does
  // not start the request over.
  Fetch(request);

  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, NothingListeningIsAConnectionError) {
  int port = 0;
  {
    // Opened just to learn a port that was free; the server is gone at the end of the block, so
    // nothing should be listening there.
    LocalWebServer gone({});
    port = gone.port();
  }
  auto request = Fetch(WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/file"));

  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_NE(request->error(), "");
}

// Uses no fixture because it needs two engines, one after the other. It therefore sets up the
// trust itself and has to call Reset at the end, or the setting would carry over to later tests.
TEST(WebRequestEngine, EngineThatEndsDropsTheAnswersOfItsTransfers) {
  LocalWebServer server({{"/slow", {200, "", true}}});
  WebRequest::TestTransport::TrustCertificates(server.certificateFile());
  auto request = WebRequest::Get(server.Url("/slow"));
  bool completed = false;
  request->OnCompleted([&](AsyncOperation&) { completed = true; });
  {
    EngineFixture first;
    request->Send();
  }  // aborts and joins the transfer

  EngineFixture second;
  // Frames on which an answer left over from the first engine would be delivered.
  second.Frames(2);

  EXPECT_FALSE(completed);
  WebRequest::TestTransport::Reset();
}

}  // namespace
}  // namespace engine
