/*
 * Runs a small HTTP or HTTPS server on a loopback port, in a thread of its own, for one test. The
 * constructor makes the certificate, opens the listening socket and starts the thread; Run then
 * accepts one client at a time and hands it to Serve, which reads a request, records it and sends
 * the answer of the matching route. The recorded requests are shared with the test's thread under
 * mutex_. The destructor stops the thread before it frees what the thread uses.
 */
#include "tests/support/LocalWebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace engine::testing {
namespace {

// Also bounds how long an idle or stalling server takes to notice that it should stop.
constexpr int kPollMilliseconds = 20;
constexpr int kSocketTimeoutSeconds = 2;  // a client that stops talking cannot hold the server longer

std::string ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is freed.
void AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (extension == nullptr) throw std::runtime_error("cannot make a certificate extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A fresh key and a certificate for 127.0.0.1 signed by itself, valid for an hour.
X509* MakeSelfSignedCertificate(EVP_PKEY* key) {
  X509* certificate = X509_new();
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starting a minute in the past keeps the certificate valid for a clock that runs slightly
  // behind.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // Marks the certificate as an authority, so a client given the file can use it as its root.
  AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  // Clients match a host given as an IP address against this entry.
  AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  if (X509_sign(certificate, key, EVP_sha256()) == 0) throw std::runtime_error("cannot sign the test certificate");
  return certificate;
}

// OpenSSL's socket BIO writes with write(2), which raises SIGPIPE when the
// client has reset the connection (a transfer the game aborted, say). This one
// sends with MSG_NOSIGNAL: the write fails with EPIPE and the server goes on,
// whatever the test program does with the signal.
int SendWithoutSignal(BIO* bio, const char* data, int size) {
  // OpenSSL reads these flags after a failed write to tell "try again" from a real error, so an
  // old flag must not remain.
  BIO_clear_retry_flags(bio);
  const auto sent = send(static_cast<int>(BIO_get_fd(bio, nullptr)), data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
  if (sent < 0 && BIO_sock_should_retry(static_cast<int>(sent))) BIO_set_retry_write(bio);
  return static_cast<int>(sent);
}

// The socket BIO's method with that write; made once and kept for the process.
BIO_METHOD* NoSignalSocket() {
  // A static local is initialised once even when the threads of two servers get here together.
  static BIO_METHOD* const method = [] {
    const BIO_METHOD* socket = BIO_s_socket();
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                 "socket sending without SIGPIPE");
    // Only the write is new; the other operations are borrowed from the socket BIO, including the
    // ctrl function that BIO_set_fd relies on.
    BIO_meth_set_write(m, SendWithoutSignal);
    BIO_meth_set_read(m, BIO_meth_get_read(socket));
    BIO_meth_set_puts(m, BIO_meth_get_puts(socket));
    BIO_meth_set_ctrl(m, BIO_meth_get_ctrl(socket));
    BIO_meth_set_create(m, BIO_meth_get_create(socket));
    BIO_meth_set_destroy(m, BIO_meth_get_destroy(socket));
    return m;
  }();
  return method;
}

}  // namespace

struct LocalWebServer::Tls {
  SSL_CTX* context = nullptr;
  ~Tls() { SSL_CTX_free(context); }
};

LocalWebServer::LocalWebServer(Routes routes, Scheme scheme, double lifetimeSeconds)
    : routes_(std::move(routes)), scheme_(scheme) {
  if (scheme_ == Scheme::Https) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (key == nullptr) throw std::runtime_error("cannot make the test key");
    X509* certificate = MakeSelfSignedCertificate(key);
    FILE* file = std::fopen(certificateFile().c_str(), "w");
    if (file == nullptr) throw std::runtime_error("cannot write " + certificateFile());
    PEM_write_X509(file, certificate);
    std::fclose(file);
    tls_ = new Tls;
    tls_->context = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to the certificate and key, so the local ones can be
    // released below.
    SSL_CTX_use_certificate(tls_->context, certificate);
    SSL_CTX_use_PrivateKey(tls_->context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listener_, 8) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  // Asks the system which port it picked, since Url() needs the real number.
  socklen_t length = sizeof(address);
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(lifetimeSeconds));
  // Started last, because Run uses the listener, the deadline and the TLS context straight away.
  thread_ = std::thread([this] { Run(); });
}

LocalWebServer::~LocalWebServer() {
  // The order matters: the thread must have ended before the listener is closed and the TLS
  // context deleted.
  stop_ = true;
  thread_.join();
  close(listener_);
  delete tls_;
}

std::string LocalWebServer::Url(std::string_view path) const {
  return std::string(scheme_ == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
         std::string(path);
}

std::vector<std::string> LocalWebServer::requestLines() const {
  // Returns a copy made under the lock, as the server thread may append at the same time.
  std::lock_guard lock(mutex_);
  return requestLines_;
}

std::vector<std::string> LocalWebServer::requestBodies() const {
  std::lock_guard lock(mutex_);
  return requestBodies_;
}

bool LocalWebServer::Running() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

// Clients are served in turn, so a stalled one keeps others on the same server waiting; a test
// that needs a second answer meanwhile uses a second server.
void LocalWebServer::Run() {
  while (Running()) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    timeval limit{kSocketTimeoutSeconds, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    Serve(client);
    close(client);
  }
}

void LocalWebServer::Serve(int client) {
  SSL* ssl = nullptr;
  if (tls_ != nullptr) {
    ssl = SSL_new(tls_->context);
    BIO* socket = BIO_new(NoSignalSocket());
    // BIO_NOCLOSE leaves the socket open when the SSL object is freed, because Run closes it.
    BIO_set_fd(socket, client, BIO_NOCLOSE);
    SSL_set_bio(ssl, socket, socket);
    if (SSL_accept(ssl) != 1) {  // a client that refused our certificate ends here
      ERR_clear_error();
      SSL_free(ssl);
      return;
    }
  }
  auto receive = [&](char* buffer, int size) {
    return ssl != nullptr ? SSL_read(ssl, buffer, size) : static_cast<int>(recv(client, buffer, size, 0));
  };
  auto sendAll = [&](const std::string& text) {
    if (ssl != nullptr)
      SSL_write(ssl, text.data(), static_cast<int>(text.size()));
    else
      send(client, text.data(), text.size(), MSG_NOSIGNAL);
  };

  std::string request;
  char buffer[4096];
  std::size_t headerEnd = std::string::npos;
  std::size_t bodyLength = 0;
  // Reads until the headers and the announced body are complete. With "Content-Length: 5" and the
  // body "uid=7" it stops once five bytes follow the blank line; without the field the body length
  // is 0.
  while (true) {
    if (headerEnd == std::string::npos) {
      headerEnd = request.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        std::size_t field = request.find("Content-Length:");
        // 15 is the length of "Content-Length:", and stoul skips the space after it. The check
        // against headerEnd ignores the same text inside a body.
        if (field != std::string::npos && field < headerEnd) bodyLength = std::stoul(request.substr(field + 15));
      }
    }
    if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + bodyLength) break;
    int got = receive(buffer, sizeof(buffer));
    // The client closed, failed or timed out; if the headers had arrived, the request is still
    // recorded and answered.
    if (got <= 0) break;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  if (headerEnd != std::string::npos) {
    std::string line = request.substr(0, request.find("\r\n"));
    {
      // Recorded before the answer is sent, so a test that has its answer also finds the request.
      // The lock ends with this block and is not held during a stall.
      std::lock_guard lock(mutex_);
      requestLines_.push_back(line);
      requestBodies_.push_back(request.substr(headerEnd + 4));
    }
    // In "POST /track/login HTTP/1.1" the path starts at 5 and the next space is at 17, giving the
    // 12 characters "/track/login". A query stays part of the path.
    std::size_t pathStart = line.find(' ') + 1;
    std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
    auto route = routes_.find(path);
    Answer answer = route != routes_.end() ? route->second : Answer{404, "no such page", false};
    if (answer.stall) {
      // Hold the connection until the client gives up or the server stops.
      while (Running()) {
        pollfd waiting{client, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) > 0 && receive(buffer, sizeof(buffer)) <= 0) break;
      }
    } else {
      // Content-Length tells the client where the body ends, and "Connection: close" that the
      // connection serves one request.
      sendAll("HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) + "\r\nContent-Length: " +
              std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
    }
  }
  if (ssl != nullptr) {
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }
  // OpenSSL's error queue belongs to the thread, so entries left here could be taken for errors of
  // the next client.
  ERR_clear_error();
}

}  // namespace engine::testing
