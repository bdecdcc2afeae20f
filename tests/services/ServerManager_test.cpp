/*
 * Runs ServerManager against a web server on this machine and checks what its per-version JSON
 * file does to GameGlobalData::RemoteConfig. Waking the component starts the request, and
 * Answered() waits for the transfer and runs the frames that deliver it. The failure cases look at
 * both the settings and the log, and the server's list of request lines tells whether a request
 * got through.
 */
#include "services/ServerManager.h"

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "engine/core/GameObject.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalWebFixture.h"

namespace {

using engine::WebRequest;
using engine::testing::EngineFixture;
using engine::testing::LocalWebServer;

// Version "1.2.3" would give "/VersionControl/1.2.3.json". The leading slash matters, because the
// tests append this to a host that has no trailing one.
const std::string kFilePath = "/VersionControl/" + engine::Application::version() + ".json";

class ServerManagerTest : public engine::testing::LocalWebFixture {
 protected:
  // The scene object carrying the component, made inactive so the host is set before it wakes.
  ServerManager* Carry(const std::string& host) {
    engine::GameObject* holder = engine::GameObject::Create("ServerManager");
    holder->SetActive(false);
    ServerManager* server = holder->AddComponent<ServerManager>();
    server->host = host;
    holder->SetActive(true);
    return server;
  }
};

TEST_F(ServerManagerTest, PerVersionFileReplacesTheRemoteSettings) {
  LocalWebServer files({{kFilePath, {200, R"({"ads_int_count": 8, "other": "x"})"}}});
  Trust(files);

  ServerManager* server = Carry(files.Url(""));
  EXPECT_EQ(server->Address(), files.Url(kFilePath));
  // Before the answer is delivered the settings are an empty object, so the value found after
  // Answered() must come from the file.
  EXPECT_TRUE(GameGlobalData::RemoteConfig.IsObject());
  EXPECT_EQ(GameGlobalData::RemoteConfig.size(), 0u);
  Answered();

  EXPECT_EQ(GameGlobalData::RemoteConfig["ads_int_count"].Int(), 8);
  EXPECT_EQ(files.requestLines(), std::vector<std::string>{"GET " + kFilePath + " HTTP/1.1"});
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ServerManagerTest, ErrorPageThatIsNotJsonChangesNothingAndLogsNothing) {
  LocalWebServer files({{"/elsewhere", {200, "{}"}}});  // the version's file answers 404 with a page
  Trust(files);

  Carry(files.Url(""));
  Answered();

  EXPECT_EQ(GameGlobalData::RemoteConfig.size(), 0u);
  // The sum is zero only if both counts are, so neither an error nor a warning was logged.
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error) + e.log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ServerManagerTest, NetworkErrorIsLoggedAndTheSettingsStay) {
  LocalWebServer files({{kFilePath, {200, R"({"ads_int_count": 8})"}}});  // its certificate is not trusted

  Carry(files.Url(""));
  Answered();

  EXPECT_EQ(GameGlobalData::RemoteConfig.size(), 0u);
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 1);
  // The server leaves a connection whose handshake failed before reading a request, so an empty
  // list shows that nothing was sent past the handshake.
  EXPECT_TRUE(files.requestLines().empty());
}

TEST_F(ServerManagerTest, PlainHttpHostIsRefused) {
  // This server would answer a plain request and record it, so the empty list below shows that the
  // refusal happens on the client's side.
  LocalWebServer files({{kFilePath, {200, R"({"ads_int_count": 8})"}}}, LocalWebServer::Scheme::Http);

  Carry(files.Url(""));
  Answered();

  EXPECT_EQ(GameGlobalData::RemoteConfig.size(), 0u);
  EXPECT_TRUE(e.log.Contains("only https", engine::LogLevel::Error));
  EXPECT_TRUE(files.requestLines().empty());
}

TEST_F(ServerManagerTest, BuildWithoutAHostFetchesNothing) {
  ServerManager* server = Carry("");
  // There is no transfer to wait for, so frames alone are enough here.
  e.Frames(2);

  EXPECT_TRUE(e.log.Contains("no remote settings host", engine::LogLevel::Log));
  EXPECT_EQ(server->gameObject()->scene(), &e.engine().persistentScene());
}

TEST(ServerManagerBuild, HostIsTheBuildSettingByDefault) {
  EngineFixture e;
  // Unlike in Carry, nothing assigns host, so the component keeps the value it was built with.
  ServerManager* server = engine::GameObject::Create("ServerManager")->AddComponent<ServerManager>();
  EXPECT_EQ(server->host, "");  // the test build sets none
}

}  // namespace
