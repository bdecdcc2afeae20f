#pragma once
// The listener of one ad unit: it binds its kind's events and turns them into
// the caller's completion, notifications and reloads. A request in flight is
// the unit's installed completion; it runs once and is cleared when queued.
//
//   auto action = AdAction::Create<AdVideoAction>();
//   args.VideoEvent = action->Adevent();   // the backend raises the unit's events here

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AdEventListen.h"

class Timer;

namespace MerrowGames {

class AdAction {
 public:
  // A new action with its events bound to its handlers.
  template <class T>
  static std::shared_ptr<T> Create() {
    std::shared_ptr<T> action(new T());
    action->BindSlots(action);
    return action;
  }
  virtual ~AdAction();
  AdAction(const AdAction&) = delete;
  AdAction& operator=(const AdAction&) = delete;

  const std::shared_ptr<AdEventListen>& Adevent() const { return _event; }
  // The completion of the next request, replacing any earlier one.
  void SetOnComplete(std::function<void(bool)> onComplete) { _onComplete = std::move(onComplete); }
  bool HasOnComplete() const { return static_cast<bool>(_onComplete); }
  // The installed completion, cleared so that it runs once.
  std::function<void(bool)> TakeOnComplete();

  // The handlers, in slot order; empty in the base.
  virtual void OnLoad(const std::string& id) {}
  virtual void OnClick(const std::string& id) {}
  virtual void OnClose(const std::string& id) {}
  virtual void OnCloseVideo(const std::string& id, bool isReward) {}
  virtual void OnShow(const std::string& id) {}
  virtual void OnReward(const std::string& id, const std::string& type, float cost) {}
  virtual void OnError(const std::string& id, const std::string& msg) {}

 protected:
  enum class Slot { OnLoad, OnClick, OnShow, OnClose, OnCloseVideo, OnError, OnReward };
  explicit AdAction(std::vector<Slot> boundSlots);

  // Hands the installed completion to `answer` on a later frame, once; a report with no request in flight
  // (a repeated or stray close) is logged and ignored, so it cannot pay out again.
  void AnswerOnLaterFrame(const std::string& id, std::function<void(const std::function<void(bool)>&)> answer);
  // Cancels a pending reload and asks `load` again after _reloadTime seconds of game time.
  void ScheduleReload(std::function<void()> load);

  float _reloadTime = 10;  // seconds of game time
  std::shared_ptr<AdEventListen> _event = std::make_shared<AdEventListen>();
  std::function<void(bool)> _onComplete;
  std::shared_ptr<Timer> requestLoadTimer;  // unset while no reload is pending

 private:
  // The listener holds the action weakly: an action nobody keeps lets its events fall silent.
  void BindSlots(const std::shared_ptr<AdAction>& self);

  std::vector<Slot> boundSlots_;
};

}  // namespace MerrowGames
