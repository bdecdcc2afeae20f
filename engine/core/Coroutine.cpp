#include "engine/core/Coroutine.h"

#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

void Coroutine::promise_type::unhandled_exception() {
  std::string owner = task && task->owner ? task->owner->name() : std::string("?");
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError("Exception in a coroutine of " + owner + ": " + e.what());
  } catch (...) {
    Debug::LogError("Exception in a coroutine of " + owner);
  }
  if (task) task->finished = true;
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& promise = h.promise();
  bool failed = promise.task && promise.task->finished;
  if (promise.continuation && !failed) return promise.continuation;
  if (promise.task) promise.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  return child;
}

void NextFrame::await_suspend(Coroutine::Handle h) const { h.promise().task->SetWait(WaitKind::NextFrame, h); }

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  CoroutineTask* task = h.promise().task;
  task->SetWait(WaitKind::ScaledSeconds, h);
  task->until = static_cast<double>(Time::time) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
  CoroutineTask* task = h.promise().task;
  task->SetWait(WaitKind::RealSeconds, h);
  task->until = static_cast<double>(Time::realtimeSinceStartup) + seconds;
}

void EndOfFrame::await_suspend(Coroutine::Handle h) const { h.promise().task->SetWait(WaitKind::EndOfFrame, h); }

void WaitUntil::await_suspend(Coroutine::Handle h) {
  CoroutineTask* task = h.promise().task;
  task->SetWait(WaitKind::Until, h);
  task->predicate = predicate;
}

WaitUntil WaitForOperation(std::shared_ptr<AsyncOperation> operation) {
  return WaitUntil([op = std::move(operation)] { return !op || op->isDone(); });
}

}  // namespace engine
