#pragma once
// Runs the engine's coroutines: resumes each when its wait is over, stops
// those whose behaviour went away. A wait set during frame N is first checked
// in frame N+1, except a wait for the end of frame, which ends in frame N.

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class CoroutineScheduler;

struct CoroutineTask {
  int id = 0;
  CoroutineScheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;  // valid while not finished: the owner stops its tasks before it dies
  Coroutine routine;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> predicate;
  int registeredFrame = 0;
  bool registeredInEndPass = false;
  bool running = false;
  bool finished = false;

  explicit CoroutineTask(Coroutine r) : routine(std::move(r)) {}
  void SetWait(WaitKind kind, std::coroutine_handle<> h);
};

class CoroutineScheduler {
 public:
  CoroutineHandle Start(Behaviour* owner, Coroutine routine);
  void Stop(Behaviour* owner, int id);
  void StopAll(Behaviour* owner);
  // Waits for the next frame, for seconds and for conditions.
  void ResumeFrameWaits();
  // Waits for the end of the frame.
  void ResumeEndOfFrame();
  void Clear();
  std::size_t activeCount() const;
  bool inEndPass() const { return inEndPass_; }

 private:
  void Resume(CoroutineTask& task);
  bool Due(const CoroutineTask& task) const;
  void Sweep();

  std::vector<std::unique_ptr<CoroutineTask>> tasks_;
  int lastId_ = 0;
  bool inEndPass_ = false;
  int passDepth_ = 0;
};

}  // namespace engine
