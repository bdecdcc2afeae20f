#pragma once
// The state of work that finishes on a later frame: scene loads, package
// fetches, web requests.

#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  // While false, a scene load holds at 0.9 and does not activate.
  bool allowSceneActivation = true;
  int priority = 0;

  // Called once when the operation is done; at once if it already is.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  void SetProgress(float p) { progress_ = p; }
  // Marks done and calls the completion callbacks.
  void Complete();

 private:
  float progress_ = 0;
  bool isDone_ = false;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
