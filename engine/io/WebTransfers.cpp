/*
 * Runs each HTTP transfer with libcurl on a thread of its own and brings the answer back through
 * the main-thread queue. Start counts the transfer as in flight and launches the thread;
 * PerformTransfer fills in the result there, then the thread posts the answer, lowers the count
 * and marks itself finished. Finished threads are joined at the next Start or in the destructor.
 * The mutex guards only the in-flight count, while the worker list has no lock, so Start and
 * destruction belong on one thread.
 */
#include "engine/io/WebTransfers.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string_view>

#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

using Result = WebRequest::Result;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

// Curl calls this once per received chunk. Returning anything but the full chunk size would make
// it fail the transfer.
std::size_t AppendBody(char* bytes, std::size_t size, std::size_t count, void* user) {
  auto* data = static_cast<std::vector<std::uint8_t>*>(user);
  data->insert(data->end(), bytes, bytes + size * count);
  return size * count;
}

// Curl polls this during the transfer; a nonzero return ends it with CURLE_ABORTED_BY_CALLBACK,
// which PerformTransfer reports as an abort.
int CheckAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<WebRequest::Transfer*>(user)->abort.load() ? 1 : 0;
}

// Adds the certificates of a PEM file to the store curl already filled from the system's.
CURLcode TrustExtraCertificates(CURL*, void* sslContext, void* user) {
  const auto* pemFile = static_cast<const std::string*>(user);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  BIO* bio = BIO_new_file(pemFile->c_str(), "r");
  if (bio == nullptr) {
    // OpenSSL's error queue belongs to the thread, and a leftover entry could be taken for a
    // failure of the connection that follows.
    ERR_clear_error();
    return CURLE_SSL_CACERT_BADFILE;
  }
  int added = 0;
  while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    // The store takes its own reference, so the one from PEM_read_bio_X509 is released either way.
    if (X509_STORE_add_cert(store, certificate) == 1) ++added;
    X509_free(certificate);
  }
  ERR_clear_error();  // the end of the file reads as an error
  BIO_free(bio);
  // A file that yields no certificate fails the transfer instead of quietly falling back to the
  // system store.
  return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// Workers may arrive here at the same moment; call_once makes the latecomers wait until the global
// setup is done.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps pointers to `transfer`'s members and to `errorText`, so both must outlive the
// handle's use.
void ConfigureTransfer(CURL* curl, WebRequest::Transfer& transfer, char* errorText) {
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, transfer.allowPlainHttp ? "http,https" : "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get signals
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 also requires the certificate to match the host name.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.data);
  // Curl leaves progress reporting off by default, and without this CheckAbort would not be
  // called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (transfer.timeout > 0) {
    // Curl reads 0 ms as no limit, so tiny timeouts round up: 0.0004 s truncates to 0 and becomes
    // 1, while 2.5 s gives 2500.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(transfer.timeout * 1000.0)));
  }
  if (transfer.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // An explicit size lets the body contain zero bytes. POSTFIELDS does not copy the body, it
    // only points at it.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.body.c_str());
  }
  if (!transfer.trustedPemFile.empty()) {
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, TrustExtraCertificates);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &transfer.trustedPemFile);
  }
}

}  // namespace

void PerformTransfer(WebRequest::Transfer& transfer) {
  // The scheme is checked before curl is touched, so a refused address gets a readable error and
  // no handle is created.
  bool https = StartsWithNoCase(transfer.url, "https://");
  bool plainAllowed = transfer.allowPlainHttp && StartsWithNoCase(transfer.url, "http://");
  if (!https && !plainAllowed) {
    transfer.result = Result::ConnectionError;
    transfer.error = "Refused: only https addresses are requested (" + transfer.url + ")";
    return;
  }
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    transfer.result = Result::ConnectionError;
    transfer.error = "The web request could not be set up";
    return;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  ConfigureTransfer(curl, transfer, errorText);
  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    // Curl counts any complete HTTP answer as CURLE_OK, a 404 included, so the status decides
    // between Success and ProtocolError.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.responseCode);
    transfer.result = transfer.responseCode >= 400 ? Result::ProtocolError : Result::Success;
    if (transfer.result == Result::ProtocolError) transfer.error = "HTTP " + std::to_string(transfer.responseCode);
  } else {
    transfer.result = Result::ConnectionError;
    if (code == CURLE_ABORTED_BY_CALLBACK) {
      transfer.error = "Request aborted";
    } else {
      // The error buffer holds the more specific text but may stay empty; the generic description
      // then fills in.
      transfer.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    }
    // A connection lost midway may have delivered part of the body, which must not pass for an
    // answer.
    transfer.data.clear();
  }
  curl_easy_cleanup(curl);
}

WebTransfers::WebTransfers(Engine&) {}

WebTransfers::~WebTransfers() {
  // All flags are raised before the first join, so the transfers wind down together rather than
  // one after another.
  for (Worker& worker : workers_) worker.transfer->abort = true;
  for (Worker& worker : workers_) worker.thread.join();
}

void WebTransfers::Start(std::shared_ptr<WebRequest::Transfer> transfer, std::function<void()> answer) {
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(mutex_);
    // Counted before the thread exists; otherwise WaitIdle could see 0 for a transfer just
    // started.
    ++inFlight_;
  }
  // The answer may still be queued when this object is gone, so it checks `alive` instead of
  // touching `this`.
  std::weak_ptr<int> alive = alive_;
  std::thread thread([this, transfer, finished, alive, answer = std::move(answer)] {
    PerformTransfer(*transfer);
    // Posted before the count drops, so when WaitIdle returns true the answers are already in the
    // queue.
    MainThreadQueue::Post([alive, answer] {
      if (alive.lock()) answer();
    });
    {
      std::lock_guard lock(mutex_);
      --inFlight_;
    }
    idle_.notify_all();
    *finished = true;
  });
  workers_.push_back({std::move(thread), std::move(transfer), std::move(finished)});
}

bool WebTransfers::WaitIdle(double seconds) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return inFlight_ == 0; });
}

void WebTransfers::JoinFinished() {
  // Joins only threads that have set their flag, their last step, so the caller hardly waits.
  std::erase_if(workers_, [](Worker& worker) {
    if (!*worker.finished) return false;
    worker.thread.join();
    return true;
  });
}

}  // namespace engine
