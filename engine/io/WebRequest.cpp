/*
 * Turns a url, and for POST a form, into one HTTP exchange that a worker thread carries out. Send
 * copies the request's settings into a Transfer shared with the worker and hands it to the
 * engine's WebTransfers; when the posted answer runs, Finish copies the outcome back and completes
 * the operation. Until then the two sides communicate only through the Transfer's abort flag. The
 * test transport settings are process-wide and guarded by a mutex.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/io/WebTransfers.h"

namespace engine {
namespace {

struct TestTransportState {
  std::mutex mutex;
  bool allowPlainHttp = false;
  std::string trustedPemFile;
};

TestTransportState& TestState() {
  static TestTransportState state;
  return state;
}

// Percent-encodes everything but unreserved characters, so "a b&c" becomes "a%20b%26c". The buffer
// belongs to curl and must go back through curl_free, which accepts null.
std::string Escape(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  std::string result = escaped != nullptr ? escaped : "";
  curl_free(escaped);
  return result;
}

// Keeps the order and duplicates of the pairs: {a, "1 2"}, {b, ""} gives "a=1%202&b=".
std::string EncodeForm(const WebRequest::Form& form) {
  std::string body;
  for (const auto& [key, value] : form) {
    if (!body.empty()) body += '&';
    body += Escape(key) + '=' + Escape(value);
  }
  return body;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method, std::string body)
    : url_(std::move(url)), method_(std::move(method)), body_(std::move(body)) {}

WebRequest::~WebRequest() {
  // Only raises the flag and doesn't wait; the worker holds its own reference to the Transfer.
  if (transfer_) transfer_->abort = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET", ""));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Form& form) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "POST", EncodeForm(form)));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  if (sent_) return shared_from_this();
  sent_ = true;
  transfer_ = std::make_shared<Transfer>();
  transfer_->url = url_;
  transfer_->method = method_;
  transfer_->body = body_;
  transfer_->timeout = timeout;
  {
    TestTransportState& test = TestState();
    std::lock_guard lock(test.mutex);
    transfer_->allowPlainHttp = test.allowPlainHttp;
    transfer_->trustedPemFile = test.trustedPemFile;
  }
  // Held weakly, so a transfer in flight doesn't keep a dropped request alive and its destructor
  // can still abort.
  std::weak_ptr<WebRequest> self = weak_from_this();
  std::shared_ptr<Transfer> transfer = transfer_;
  Engine::Current().Extension<WebTransfers>().Start(transfer, [self, transfer] {
    if (auto request = self.lock()) request->Finish(*transfer);
  });
  return shared_from_this();
}

void WebRequest::Abort() {
  // Before Send there is no transfer, so the call leaves no trace and a later Send runs normally.
  if (transfer_ && !isDone()) transfer_->abort = true;
}

void WebRequest::Finish(const Transfer& transfer) {
  // Every answer field is filled before Complete, because completion callbacks may read them.
  result_ = transfer.result;
  responseCode_ = transfer.responseCode;
  error_ = transfer.error;
  data_ = transfer.data;
  SetProgress(1);
  Complete();
}

void WebRequest::TestTransport::AllowPlainHttp(bool allow) {
  TestTransportState& test = TestState();
  std::lock_guard lock(test.mutex);
  test.allowPlainHttp = allow;
}

void WebRequest::TestTransport::TrustCertificates(std::string pemFile) {
  TestTransportState& test = TestState();
  std::lock_guard lock(test.mutex);
  test.trustedPemFile = std::move(pemFile);
}

void WebRequest::TestTransport::Reset() {
  AllowPlainHttp(false);
  TrustCertificates("");
}

bool WebRequest::WaitForTransfers(double seconds) {
  if (!Engine::Exists()) return true;
  WebTransfers* transfers = Engine::Current().FindExtension<WebTransfers>();
  return transfers == nullptr || transfers->WaitIdle(seconds);
}

}  // namespace engine
