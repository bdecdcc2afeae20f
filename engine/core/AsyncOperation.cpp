#include "engine/core/AsyncOperation.h"

#include <utility>

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (isDone_) {
    callback(*this);
  } else {
    completed_.push_back(std::move(callback));
  }
}

void AsyncOperation::Complete() {
  if (isDone_) return;
  progress_ = 1.0f;
  isDone_ = true;
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine
