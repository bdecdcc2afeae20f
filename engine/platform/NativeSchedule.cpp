/*
 * Runs delayed actions on the engine's real-time clock: After stores them with a due time, and a
 * late system registered for this object's lifetime calls RunDue to run those that have come due.
 */
#include "engine/platform/NativeSchedule.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// After every other late system: answers due this frame see the frame's last state.
constexpr int kAfterEveryLateSystem = 1'000'000;
}  // namespace

NativeSchedule::NativeSchedule() : engine_(&Engine::Current()) {
  systemId_ = engine_->AddSystem(SystemPhase::Late, kAfterEveryLateSystem, "native answers", [this] { RunDue(); });
}

NativeSchedule::~NativeSchedule() {
  // The engine may be gone or replaced by now, and systemId_ has meaning only in the one that
  // issued it.
  if (Engine::Exists() && &Engine::Current() == engine_) engine_->RemoveSystem(systemId_);
}

void NativeSchedule::After(double delaySeconds, std::function<void()> action) {
  pending_.push_back(
      Pending{Time::realtimeSinceStartup + std::max(0.0, delaySeconds), nextOrder_++, std::move(action)});
}

void NativeSchedule::RunDue() {
  const double now = Time::realtimeSinceStartup;
  std::vector<Pending> due;
  auto firstLater =
      std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
  // Due entries leave pending_ before any action runs, because an action calling After appends to
  // that vector.
  due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  // Earliest first; entries due at the same moment run in the order they were scheduled.
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due < b.due || (a.due == b.due && a.order < b.order); });
  // An action may schedule more; those wait for a later frame.
  for (Pending& p : due) {
    try {
      p.action();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in a native answer: ") + e.what());
    }
  }
}

}  // namespace engine
