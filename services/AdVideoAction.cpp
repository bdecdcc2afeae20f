#include "services/AdVideoAction.h"

#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/AdManager.h"

namespace MerrowGames {

AdVideoAction::AdVideoAction()
    : AdAction({Slot::OnLoad, Slot::OnClick, Slot::OnShow, Slot::OnClose, Slot::OnCloseVideo, Slot::OnError,
                Slot::OnReward}) {}

void AdVideoAction::OnLoad(const std::string& id) {
  engine::MainThreadQueue::Post([id] { ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", id); });
}

void AdVideoAction::OnCloseVideo(const std::string& id, bool isReward) {
  if (std::function<void(bool)> complete = TakeOnComplete()) {
    engine::MainThreadQueue::Post([id, isReward, complete] {
      ApplicationFacade::Instance().SendNotification("Video_Close", std::vector<engine::Value>{id, isReward});
      complete(isReward);
    });
  } else {
    // A report of a video nobody is waiting for must not pay out again.
    engine::Debug::LogWarning("Video close of " + id + " with no request in flight: ignored");
  }
  AdManager::Instance().LoadVideo(id);
}

void AdVideoAction::OnError(const std::string& id, const std::string& msg) {
  ScheduleReload([id] { AdManager::Instance().LoadVideo(id); });
}

}  // namespace MerrowGames
