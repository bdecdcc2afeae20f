#pragma once
// Fetching a file of the package by address (see PackageFolder). The answer
// always comes on a later frame, through the main-thread queue: the file's
// bytes, or an error text. Addresses outside the package are refused (and
// logged) the same way.
//
//   auto request = PackageRequest::Get(address);
//   co_await WaitForOperation(request);
//   if (request->error().empty()) Use(request->TakeBytes());

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class PackageRequest : public AsyncOperation {
 public:
  static std::shared_ptr<PackageRequest> Get(std::string address);

  const std::string& address() const { return address_; }
  // Empty when the file was read.
  const std::string& error() const { return error_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

  // For tests: how many frames an answer takes (at least 1), and a look at
  // every request that can fail it by returning an error text.
  struct TestHook {
    int latencyFrames = 1;
    std::function<std::string(std::string_view address)> intercept;
  };
  static void SetTestHook(TestHook hook);
  static void ClearTestHook();

 private:
  explicit PackageRequest(std::string address) : address_(std::move(address)) {}
  void Answer();
  void Read(const std::filesystem::path& file);
  static void AnswerAfter(std::shared_ptr<PackageRequest> request, int frames);

  std::string address_;
  std::string error_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
