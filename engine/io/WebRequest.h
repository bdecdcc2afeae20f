#pragma once
// HTTP requests answered on a later frame. The transfer runs on a worker
// thread (libcurl); its answer reaches the main thread through the main-thread
// queue, where the operation completes, so completion callbacks and the
// coroutines waiting on it run inside the frame loop, never inside Send.
//
//   auto request = WebRequest::Get("https://example.com/settings.json");
//   co_await WaitForOperation(request->Send());
//   if (request->result() == WebRequest::Result::ConnectionError) Debug::LogError(request->error());
//   else Use(request->text());
//
// Only HTTPS is spoken, verified against the system's certificate store;
// other addresses (plain HTTP included) end as a connection error without
// connecting, unless the test transport allows plain HTTP. Redirects are not
// followed. An engine that ends stops its transfers: their answers never come.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result {
    InProgress,
    Success,
    ConnectionError,  // no answer: refused address, unreachable host, bad certificate, timeout, abort
    ProtocolError,    // an answer with an HTTP status of 400 or above; its body is kept
  };
  using Form = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> Get(std::string url);
  // The form is sent url-encoded; an empty form posts an empty body.
  static std::shared_ptr<WebRequest> Post(std::string url, const Form& form);
  // A request dropped in flight aborts its transfer.
  ~WebRequest() override;

  // Seconds the whole transfer may take, 0 for no limit; read by Send.
  double timeout = 30;

  // Starts the transfer (once; later calls do nothing) and answers this
  // request, for WaitForOperation. Needs a running engine.
  std::shared_ptr<WebRequest> Send();
  // Ends a transfer in flight; it then completes on a later frame as a
  // connection error "Request aborted".
  void Abort();

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  Result result() const { return result_; }
  // The HTTP status; 0 while no answer has come.
  long responseCode() const { return responseCode_; }
  // What went wrong, empty on success.
  const std::string& error() const { return error_; }
  // The body as received.
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::string text() const { return std::string(data_.begin(), data_.end()); }

  // For tests only: a local server speaks plain HTTP, or HTTPS with a
  // certificate of its own. Read when a request is sent.
  struct TestTransport {
    static void AllowPlainHttp(bool allow);
    // A PEM file of certificates trusted in addition to the system's store.
    static void TrustCertificates(std::string pemFile);
    static void Reset();
  };
  // For tests and tools: blocks until every transfer of the engine has ended
  // and posted its answer, or `seconds` of real time have passed (false).
  static bool WaitForTransfers(double seconds);

  struct Transfer;  // the worker's half

 private:
  WebRequest(std::string url, std::string method, std::string body);
  void Finish(const Transfer& transfer);

  std::string url_;
  std::string method_;
  std::string body_;
  bool sent_ = false;
  std::shared_ptr<Transfer> transfer_;
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::vector<std::uint8_t> data_;
};

}  // namespace engine
