/*
 * Carries an ad unit's events to the action's handlers and its result back to the caller.
 * BindSlots fills just the event slots listed at construction. The action holds one completion and
 * one reload timer at a time: answering takes the completion out, and scheduling a reload replaces
 * the pending one.
 */
#include "services/AdAction.h"

#include "core/framework/PluginExtensions.h"
#include "core/framework/Timer.h"
#include "engine/core/Debug.h"
#include "engine/platform/MainThreadQueue.h"

namespace MerrowGames {

AdAction::AdAction(std::vector<Slot> boundSlots) : boundSlots_(std::move(boundSlots)) {}

// The reload callback captures a bare `this`, so it must not outlive the action.
AdAction::~AdAction() { PluginExtensions::CancelGracefully(requestLoadTimer); }

std::function<void(bool)> AdAction::TakeOnComplete() {
  std::function<void(bool)> taken = std::move(_onComplete);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly for
  // HasOnComplete to read false.
  _onComplete = nullptr;
  return taken;
}

void AdAction::AnswerOnLaterFrame(const std::string& id, std::function<void(const std::function<void(bool)>&)> answer) {
  // Taken now and not on the later frame, so a request made in between can install its own
  // completion undisturbed.
  std::function<void(bool)> complete = TakeOnComplete();
  if (!complete) {
    engine::Debug::LogWarning("Close of the ad " + id + " with no request in flight: ignored");
    return;
  }
  engine::MainThreadQueue::Post([complete = std::move(complete), answer = std::move(answer)] { answer(complete); });
}

void AdAction::ScheduleReload(std::function<void()> load) {
  PluginExtensions::CancelGracefully(requestLoadTimer);
  requestLoadTimer = Timer::Register(_reloadTime, [this, load = std::move(load)] {
    load();
    requestLoadTimer = nullptr;
  });
}

namespace {

// The event calls `handler` of the action while the action lives.
template <class... A>
std::function<void(A...)> Forward(const std::weak_ptr<AdAction>& weak, void (AdAction::*handler)(A...)) {
  return [weak, handler](A... args) {
    // The lock keeps the action alive until the handler returns, even if its last other owner lets
    // go meanwhile.
    if (std::shared_ptr<AdAction> action = weak.lock()) ((*action).*handler)(args...);
  };
}

}  // namespace

void AdAction::BindSlots(const std::shared_ptr<AdAction>& self) {
  std::weak_ptr<AdAction> weak = self;
  AdEventListen& e = *_event;
  for (Slot slot : boundSlots_) {
    switch (slot) {
      case Slot::OnLoad:
        e.OnLoad = Forward(weak, &AdAction::OnLoad);
        break;
      case Slot::OnClick:
        e.OnClick = Forward(weak, &AdAction::OnClick);
        break;
      case Slot::OnShow:
        e.OnShow = Forward(weak, &AdAction::OnShow);
        break;
      case Slot::OnClose:
        e.OnClose = Forward(weak, &AdAction::OnClose);
        break;
      case Slot::OnCloseVideo:
        e.OnCloseVideo = Forward(weak, &AdAction::OnCloseVideo);
        break;
      case Slot::OnError:
        e.OnError = Forward(weak, &AdAction::OnError);
        break;
      case Slot::OnReward:
        e.OnReward = Forward(weak, &AdAction::OnReward);
        break;
    }
  }
}

}  // namespace MerrowGames
