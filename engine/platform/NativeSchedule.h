#pragma once
// The native side's clock for its answers: actions that fall due after a
// delay of real time (Time::realtimeSinceStartup, which runs on while the
// time scale is 0). Due actions run after the frame's updates, in the order
// they fall due; what they send to the game goes through the main-thread
// queue, so an answer always reaches the game on a later frame than the call
// that caused it, even with no delay.
//
// Make it while an engine exists and drop it before that engine.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

class NativeSchedule {
 public:
  NativeSchedule();
  ~NativeSchedule();
  NativeSchedule(const NativeSchedule&) = delete;
  NativeSchedule& operator=(const NativeSchedule&) = delete;

  // Runs `action` once `delaySeconds` of real time have passed (at the earliest
  // after this frame's updates).
  void After(double delaySeconds, std::function<void()> action);
  std::size_t pending() const { return pending_.size(); }

 private:
  struct Pending {
    double due;
    std::uint64_t order;  // keeps actions due at the same time in the order they were asked
    std::function<void()> action;
  };
  void RunDue();

  Engine* engine_;
  int systemId_;
  std::uint64_t nextOrder_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace engine
