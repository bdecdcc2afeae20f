#include "services/AdAction.h"

#include "core/framework/PluginExtensions.h"
#include "core/framework/Timer.h"

namespace MerrowGames {

AdAction::AdAction(std::vector<Slot> boundSlots) : boundSlots_(std::move(boundSlots)) {}

AdAction::~AdAction() { PluginExtensions::CancelGracefully(requestLoadTimer); }

std::function<void(bool)> AdAction::TakeOnComplete() {
  std::function<void(bool)> taken = std::move(_onComplete);
  _onComplete = nullptr;
  return taken;
}

void AdAction::ScheduleReload(std::function<void()> load) {
  PluginExtensions::CancelGracefully(requestLoadTimer);
  requestLoadTimer = Timer::Register(_reloadTime, [this, load = std::move(load)] {
    load();
    requestLoadTimer = nullptr;
  });
}

void AdAction::BindSlots(const std::shared_ptr<AdAction>& self) {
  std::weak_ptr<AdAction> weak = self;
  AdEventListen& e = *_event;
  for (Slot slot : boundSlots_) {
    switch (slot) {
      case Slot::OnLoad:
        e.OnLoad = [weak](const std::string& id) {
          if (auto a = weak.lock()) a->OnLoad(id);
        };
        break;
      case Slot::OnClick:
        e.OnClick = [weak](const std::string& id) {
          if (auto a = weak.lock()) a->OnClick(id);
        };
        break;
      case Slot::OnShow:
        e.OnShow = [weak](const std::string& id) {
          if (auto a = weak.lock()) a->OnShow(id);
        };
        break;
      case Slot::OnClose:
        e.OnClose = [weak](const std::string& id) {
          if (auto a = weak.lock()) a->OnClose(id);
        };
        break;
      case Slot::OnCloseVideo:
        e.OnCloseVideo = [weak](const std::string& id, bool isReward) {
          if (auto a = weak.lock()) a->OnCloseVideo(id, isReward);
        };
        break;
      case Slot::OnError:
        e.OnError = [weak](const std::string& id, const std::string& msg) {
          if (auto a = weak.lock()) a->OnError(id, msg);
        };
        break;
      case Slot::OnReward:
        e.OnReward = [weak](const std::string& id, const std::string& type, float cost) {
          if (auto a = weak.lock()) a->OnReward(id, type, cost);
        };
        break;
    }
  }
}

}  // namespace MerrowGames
