/*
 * Follows the start-up from Awake until it either finishes or fails. A mediator sets finished_
 * when loading closes, while Fail sets failed_ on a reported failure or on the time limit checked
 * in Update; GameSession polls failed() to end the run. Once either flag is set, the next Update
 * drops the kept log.
 */
#include "app/StartupLog.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/StartupFailure.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/Mediator.h"
#include "engine/core/Time.h"

namespace sandbag {
namespace {

// Logs the flow notifications a player sees the results of.
class StartupMediator : public Mvc::Patterns::Mediator {
 public:
  static constexpr const char* NAME = "StartupLogMediator";
  // Holds a reference to the StartupLog's own flag, so the mediator must be removed before that
  // component goes away; OnDestroy does this.
  explicit StartupMediator(bool& finished) : Mediator(NAME), finished_(finished) {}

  std::vector<std::string> ListNotificationInterests() override {
    return {RegistEvent("MAIN_VIEW_INIT", [](const auto&) { engine::Debug::Log("Start-up: the main menu is shown"); }),
            RegistEvent("CLEAR_LOADING", [this](const auto&) {
              // A CLEAR_LOADING sent before IsLoadingFinish is set does not count, and repeats
              // after the first valid one are ignored.
              if (finished_ || !GameGlobalData::IsLoadingFinish) return;
              finished_ = true;
              engine::Debug::Log("Start-up: the loading screen is closed; the game is ready");
            })};
  }

 private:
  bool& finished_;
};

}  // namespace

void StartupLog::Awake() {
  log_ = std::make_unique<engine::MemoryLogSink>();
  failureToken_ = StartupFailure::onFailed.Add([this](const std::string& line) { Fail(line); });
  ApplicationFacade::Instance().RegisterMediator(std::make_shared<StartupMediator>(finished_));
}

void StartupLog::OnDestroy() {
  StartupFailure::onFailed.Remove(failureToken_);
  ApplicationFacade::Instance().RemoveMediator(StartupMediator::NAME);
}

void StartupLog::Update() {
  if (finished_ || failed_) {
    log_.reset();
    return;
  }
  if (const Loading* loading = GameGlobalData::LoadingManager.get(); loading && loading->curPercent != shownPercent_) {
    // It starts at -1, so a first reading of 0 is stored but not logged.
    shownPercent_ = loading->curPercent;
    if (shownPercent_ > 0) engine::Debug::Log("Start-up: loading " + std::to_string(shownPercent_) + "%");
  }
  // The clock runs from the consent on: before it the game waits for the player.
  if (GameGlobalData::CurGameSceneName.empty()) return;
  waited_ += engine::Time::deltaTime;
  if (waited_ >= kStartupLimit) Fail("Start-up did not finish within " + std::to_string(int(kStartupLimit)) + " s");
}

void StartupLog::Fail(const std::string& why) {
  // Only the first failure is reported; later ones change nothing.
  if (failed_) return;
  failed_ = true;
  // Copied before the next line logs an error, so that this new error is not repeated in the list
  // below.
  const std::vector<engine::LogEntry> before = log_ ? log_->Entries() : std::vector<engine::LogEntry>{};
  engine::Debug::LogError("Start-up failed: " + why);
  for (const engine::LogEntry& entry : before) {
    if (entry.level == engine::LogLevel::Error && entry.message != why) {
      engine::Debug::LogError("  logged before: " + entry.message);
    }
  }
}

}  // namespace sandbag
