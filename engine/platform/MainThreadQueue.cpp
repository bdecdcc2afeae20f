/*
 * Holds callbacks from any thread in one mutex-guarded list, which DrainPosted empties and runs in
 * posting order.
 */
#include "engine/platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_posted;
}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
  std::lock_guard lock(g_mutex);
  g_posted.push_back(std::move(callback));
}

void MainThreadQueue::DrainPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    // Taking the whole list lets callbacks run without the lock. A callback that posts would
    // otherwise lock g_mutex twice on one thread.
    batch.swap(g_posted);
  }
  for (auto& callback : batch) {
    try {
      if (callback) callback();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in a main-thread callback: ") + e.what());
    }
  }
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(g_mutex);
  g_posted.clear();
}

bool MainThreadQueue::empty() {
  std::lock_guard lock(g_mutex);
  return g_posted.empty();
}

}  // namespace engine
