#pragma once
// Writes to the log what a player would see of the start-up: the loading
// bar's numbers, the main menu and the loading screen going away. It also
// ends a start-up that cannot finish: a step reporting missing assets, or no
// closed loading screen kStartupLimit seconds after consent, fails the run
// with every error logged so far.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace sandbag {

class StartupLog : public engine::Behaviour {
 public:
  static constexpr float kStartupLimit = 120.0f;  // seconds of game time from the consent on

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool failed() const { return failed_; }

 private:
  void Fail(const std::string& why);

  engine::MemoryLogSink log_;  // the errors to repeat when the start-up is given up
  int failureToken_ = 0;
  int shownPercent_ = -1;
  float waited_ = 0;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace sandbag
