#pragma once
// Writes to the log what a player would see of the start-up: the loading
// bar's numbers, the main menu and the loading screen going away. It also
// ends a start-up that cannot finish: a step reporting missing assets, or no
// closed loading screen kStartupLimit seconds after consent, fails the run
// with every error logged so far. The log is kept only while the start-up
// runs: a long session does not hoard its lines.

#include <cstddef>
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
  // Log lines held to repeat on a failure; none once the start-up is over.
  std::size_t keptLines() const { return log_ ? log_->Entries().size() : 0; }

 private:
  void Fail(const std::string& why);

  std::unique_ptr<engine::MemoryLogSink> log_;  // the errors to repeat when the start-up is given up
  int failureToken_ = 0;
  int shownPercent_ = -1;
  float waited_ = 0;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace sandbag
