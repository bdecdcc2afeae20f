/*
 * Answers a request for a package file some turns of the main-thread queue after it was made. Get
 * posts the request, AnswerAfter counts the frames down, and Answer asks the test hook, locates
 * the file and reads it. The first error text set ends the work, yet Complete runs in either case,
 * so a waiter is released on failure too.
 */
#include "engine/io/PackageRequest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/io/PackageFolder.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {
PackageRequest::TestHook& Hook() {
  static PackageRequest::TestHook hook;
  return hook;
}
}  // namespace

void PackageRequest::SetTestHook(TestHook hook) { Hook() = std::move(hook); }
void PackageRequest::ClearTestHook() { Hook() = TestHook{}; }

std::shared_ptr<PackageRequest> PackageRequest::Get(std::string address) {
  std::shared_ptr<PackageRequest> request(new PackageRequest(std::move(address)));
  AnswerAfter(request, std::max(1, Hook().latencyFrames));
  return request;
}

void PackageRequest::AnswerAfter(std::shared_ptr<PackageRequest> request, int frames) {
  // Each run posts the next one, so 3 frames take three posts before the answer. The closure owns
  // the request, which therefore survives a caller that lets go of it; `mutable` lets that
  // ownership move on instead of being copied.
  MainThreadQueue::Post([request = std::move(request), frames]() mutable {
    if (frames > 1) {
      AnswerAfter(std::move(request), frames - 1);
    } else {
      request->Answer();
    }
  });
}

void PackageRequest::Read(const std::filesystem::path& file) {
  std::error_code ignored;
  std::ifstream in;
  // Opening a directory as a stream can succeed, so anything but a regular file is left unopened
  // and reported as missing.
  if (std::filesystem::is_regular_file(file, ignored)) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    error_ = "no file " + file.string();
    return;
  }
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) error_ = "cannot read " + file.string();
}

void PackageRequest::Answer() {
  if (Hook().intercept) error_ = Hook().intercept(address_);
  if (error_.empty()) {
    std::string refusal;
    std::filesystem::path file = PackageFolder::Locate(address_, refusal);
    if (file.empty()) {
      Debug::LogError("Package: refused " + address_ + ": " + refusal);
      error_ = refusal;
    } else {
      Read(file);
    }
  }
  Complete();
}

}  // namespace engine
