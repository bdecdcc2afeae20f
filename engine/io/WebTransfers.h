#pragma once
// The worker threads behind WebRequest, one per transfer, kept per engine: an
// engine that ends aborts its transfers and joins their threads, and answers
// they posted too late are dropped. Internal to engine/io.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/WebRequest.h"

namespace engine {

class Engine;

// What a worker needs and what it answers; the main thread reads the answer
// only after the worker posted it.
struct WebRequest::Transfer {
  std::string url;
  std::string method;
  std::string body;
  double timeout = 0;
  bool allowPlainHttp = false;
  std::string trustedPemFile;
  std::atomic<bool> abort{false};

  WebRequest::Result result = WebRequest::Result::InProgress;
  long responseCode = 0;
  std::string error;
  std::vector<std::uint8_t> data;
};

class WebTransfers {
 public:
  explicit WebTransfers(Engine& engine);
  ~WebTransfers();
  WebTransfers(const WebTransfers&) = delete;
  WebTransfers& operator=(const WebTransfers&) = delete;

  // Runs `transfer` on a new thread, then posts `answer` to the main-thread queue.
  void Start(std::shared_ptr<WebRequest::Transfer> transfer, std::function<void()> answer);
  // True once no transfer is in flight; false when `seconds` of real time pass first.
  bool WaitIdle(double seconds);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<WebRequest::Transfer> transfer;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void JoinFinished();

  std::vector<Worker> workers_;
  std::mutex mutex_;
  std::condition_variable idle_;
  int inFlight_ = 0;
  // Posted answers hold it weakly: once this is gone they do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The transfer itself, on the calling thread: fills the answer of `transfer`.
void PerformTransfer(WebRequest::Transfer& transfer);

}  // namespace engine
