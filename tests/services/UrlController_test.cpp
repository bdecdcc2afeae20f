/*
 * Points UrlController at web servers on this machine and checks its time, event and reachability
 * requests through callbacks, the log and what the servers received. A test sets the addresses,
 * sends, and calls Answered() to wait for the transfers and deliver their results. Certificate
 * trust has to be given before a request, which Controller() does for the tests that expect one to
 * succeed.
 */
#include "services/UrlController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalWebFixture.h"

namespace {

using engine::WebRequest;
using engine::testing::EngineFixture;
using engine::testing::LocalWebServer;

// The query is part of the route, since the server looks up the request target as a whole.
constexpr const char* kTimePage = "/cgi-bin/gts/time5a.pr?a=1";

class UrlControllerTest : public engine::testing::LocalWebFixture {
 protected:
  // Returns the one shared controller, so a second call with another server redirects the same
  // object.
  UrlController* Controller(const LocalWebServer& server) {
    Trust(server);
    UrlController* controller = UrlController::Instance();
    controller->timeHost = server.Url("");
    controller->reachabilityUrl = server.Url("/");
    return controller;
  }
};

TEST_F(UrlControllerTest, OneKeptObjectByItsName) {
  UrlController* controller = UrlController::Instance();
  EXPECT_EQ(UrlController::Instance(), controller);
  EXPECT_EQ(controller->gameObject()->name(), "UrlController");
  EXPECT_EQ(controller->gameObject()->scene(), &e.engine().persistentScene());
}

TEST_F(UrlControllerTest, TimePageAnswersItsBodyToBothKinds) {
  LocalWebServer server({{kTimePage, {200, "1700000123"}}});
  UrlController* controller = Controller(server);
  std::vector<std::string> answers;

  controller->GetServerTime([&](const std::string& body) { answers.push_back("time " + body); });
  controller->GetStartServerTime([&](const std::string& body) { answers.push_back("start " + body); });
  Answered();

  // Both answers arrive although the requests overlap, so a start-time request does not stop a
  // server-time one. Only the count is compared, which leaves the order of arrival open.
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(server.requestLines(), (std::vector<std::string>(2, std::string("POST ") + kTimePage + " HTTP/1.1")));
}

TEST_F(UrlControllerTest, StatusesOtherThan200AreLoggedAndNotAnswered) {
  struct Case {
    int status;
    const char* logged;
  };
  // Both statuses go unanswered but are logged differently: 500 with "HTTP" before the number, 204
  // without. As neither text contains the other, the shared log cannot satisfy the wrong case.
  for (Case c : {Case{500, "[UrlController]request.responseCode = HTTP 500"},
                 Case{204, "[UrlController]request.responseCode = 204"}}) {
    LocalWebServer server({{kTimePage, {c.status, ""}}});
    bool answered = false;
    Controller(server)->GetServerTime([&](const std::string&) { answered = true; });
    // Must finish before the loop body ends, because the server the transfer talks to is destroyed
    // there.
    Answered();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(e.log.Contains(c.logged)) << c.status;
  }
}

TEST_F(UrlControllerTest, NewRequestOfAKindStopsTheOneRunning) {
  // The third field makes the server hold the connection without answering, so the first request
  // is still running when the second is made.
  LocalWebServer slow({{kTimePage, {200, "", true}}});
  UrlController* controller = Controller(slow);
  std::vector<std::string> answers;
  controller->GetServerTime([&](const std::string& body) { answers.push_back("first"); });

  LocalWebServer quick({{kTimePage, {200, "1700000123"}}});
  Controller(quick)->GetServerTime([&](const std::string& body) { answers.push_back(body); });
  Answered();

  EXPECT_EQ(answers, std::vector<std::string>{"1700000123"});
  // Stopping the older request is a normal event and leaves no "aborted" line in the log.
  EXPECT_FALSE(e.log.Contains("aborted"));
}

TEST_F(UrlControllerTest, PostUrlSendsTheFormToTheEventAddress) {
  LocalWebServer server({{"/track/login", {200, "ok"}}});
  bool answered = false;
  // Address and event are joined with a slash, "/track" and "login" giving "/track/login", and the
  // pair uid, 7 is sent as the body "uid=7".
  Controller(server)->PostUrl(server.Url("/track"), "login", {{"uid", "7"}},
                              [&](const std::string&) { answered = true; });
  Answered();

  EXPECT_EQ(server.requestLines(), std::vector<std::string>{"POST /track/login HTTP/1.1"});
  EXPECT_EQ(server.requestBodies(), std::vector<std::string>{"uid=7"});
  // The server answered 200, yet the callback is expected to stay uncalled.
  EXPECT_FALSE(answered);
}

TEST_F(UrlControllerTest, UnreachablePageIsLogged) {
  LocalWebServer server({});  // untrusted: the handshake fails
  // Takes the instance directly instead of through Controller(), which would trust the
  // certificate.
  UrlController* controller = UrlController::Instance();
  controller->reachabilityUrl = server.Url("/");
  controller->GetUrl(nullptr);
  Answered();
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 1);
}

TEST_F(UrlControllerTest, BuildWithoutAddressesMakesNoRequest) {
  UrlController* controller = UrlController::Instance();
  controller->timeHost.clear();
  controller->reachabilityUrl.clear();
  controller->GetServerTime(nullptr);
  controller->GetUrl(nullptr);
  EXPECT_TRUE(e.log.Contains("no network-time host"));
  EXPECT_TRUE(e.log.Contains("no reachability page"));
}

}  // namespace
