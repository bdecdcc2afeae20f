#pragma once
// Callbacks posted from any thread run on the main thread at the start of the
// next frame. Posting is the only thread-safe entry into the engine.

#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> callback);
  // Runs what was posted before this call; what those callbacks post waits a frame.
  static void DrainPosted();
  static void Clear();
  static bool empty();
};

}  // namespace engine
