#pragma once
// A web server on 127.0.0.1 for one test: HTTPS with a self-signed certificate
// made when it starts (written to its own temp folder, for the test to trust),
// or plain HTTP. It answers fixed texts by path, one connection at a time, and
// stops by itself after `lifetimeSeconds` of real time at most, or when it goes.
// A client that has gone never raises SIGPIPE: every write sends without it.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace engine::testing {

class LocalWebServer {
 public:
  enum class Scheme { Https, Http };
  struct Answer {
    int status = 200;
    std::string body;
    bool stall = false;  // reads the request and never answers
  };
  using Routes = std::map<std::string, Answer, std::less<>>;

  explicit LocalWebServer(Routes routes, Scheme scheme = Scheme::Https, double lifetimeSeconds = 10);
  ~LocalWebServer();
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  // "https://127.0.0.1:PORT" + path.
  std::string Url(std::string_view path) const;
  // The PEM file of the certificate the server presents (HTTPS only).
  std::string certificateFile() const { return (folder_ / "server.pem").string(); }
  int port() const { return port_; }
  // Request lines and bodies received so far, in order ("GET /a HTTP/1.1").
  std::vector<std::string> requestLines() const;
  std::vector<std::string> requestBodies() const;

 private:
  struct Tls;
  bool Running() const;
  void Run();
  void Serve(int client);

  Routes routes_;
  Scheme scheme_;
  TempFolder folder_;
  int listener_ = -1;
  int port_ = 0;
  Tls* tls_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requestLines_;
  std::vector<std::string> requestBodies_;
  std::thread thread_;
};

}  // namespace engine::testing
