#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void CoroutineTask::SetWait(WaitKind kind, std::coroutine_handle<> h) {
  wait = kind;
  leaf = h;
  predicate = nullptr;
  registeredFrame = Time::frameCount;
  registeredInEndPass = scheduler->inEndPass();
}

CoroutineHandle CoroutineScheduler::Start(Behaviour* owner, Coroutine routine) {
  if (!routine.handle_) return {};
  GameObject* go = owner->gameObject();
  if (!go || !go->activeInHierarchy() || go->IsPrototype()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive!");
    return {};
  }
  auto task = std::make_unique<CoroutineTask>(std::move(routine));
  task->id = ++lastId_;
  task->scheduler = this;
  task->owner = owner;
  task->leaf = task->routine.handle_;
  task->routine.handle_.promise().task = task.get();
  CoroutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Resume(ref);
  if (passDepth_ == 0) Sweep();
  return CoroutineHandle(ref.id);
}

void CoroutineScheduler::Resume(CoroutineTask& task) {
  task.wait = WaitKind::None;
  task.running = true;
  ++passDepth_;
  task.leaf.resume();
  --passDepth_;
  task.running = false;
  if (task.routine.handle_.done()) task.finished = true;
}

void CoroutineScheduler::Stop(Behaviour* owner, int id) {
  for (auto& task : tasks_) {
    if (task->id == id && task->owner == owner) task->finished = true;
  }
  if (passDepth_ == 0) Sweep();
}

void CoroutineScheduler::StopAll(Behaviour* owner) {
  for (auto& task : tasks_) {
    if (task->owner == owner) task->finished = true;
  }
  if (passDepth_ == 0) Sweep();
}

bool CoroutineScheduler::Due(const CoroutineTask& task) const {
  if (task.finished || task.running) return false;
  if (task.wait == WaitKind::EndOfFrame) {
    return inEndPass_ && !(task.registeredFrame == Time::frameCount && task.registeredInEndPass);
  }
  if (inEndPass_ || task.registeredFrame >= Time::frameCount) return false;
  switch (task.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return Time::time >= task.until;
    case WaitKind::RealSeconds:
      return Time::realtimeSinceStartup >= task.until;
    case WaitKind::Until:
      return !task.predicate || task.predicate();
    default:
      return false;
  }
}

void CoroutineScheduler::ResumeFrameWaits() {
  ++passDepth_;
  for (std::size_t i = 0, n = tasks_.size(); i < n; ++i) {
    CoroutineTask& task = *tasks_[i];
    bool due = false;
    try {
      due = Due(task);
    } catch (const std::exception& e) {
      Debug::LogError("Exception in a coroutine condition of " + task.owner->name() + ": " + e.what());
      task.finished = true;
    }
    if (due) Resume(task);
  }
  --passDepth_;
  Sweep();
}

void CoroutineScheduler::ResumeEndOfFrame() {
  inEndPass_ = true;
  ++passDepth_;
  for (std::size_t i = 0, n = tasks_.size(); i < n; ++i) {
    if (Due(*tasks_[i])) Resume(*tasks_[i]);
  }
  --passDepth_;
  inEndPass_ = false;
  Sweep();
}

void CoroutineScheduler::Sweep() {
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [](const std::unique_ptr<CoroutineTask>& t) { return t->finished && !t->running; }),
               tasks_.end());
}

void CoroutineScheduler::Clear() {
  for (auto& task : tasks_) task->finished = true;
  Sweep();
}

std::size_t CoroutineScheduler::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace engine
