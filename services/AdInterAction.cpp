#include "services/AdInterAction.h"

#include "engine/core/Debug.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/AdManager.h"

namespace MerrowGames {

AdInterAction::AdInterAction() : AdAction({Slot::OnLoad, Slot::OnClick, Slot::OnShow, Slot::OnClose, Slot::OnError}) {}

void AdInterAction::OnClose(const std::string& id) {
  if (std::function<void(bool)> complete = TakeOnComplete()) {
    engine::MainThreadQueue::Post([complete] { complete(true); });
  } else {
    engine::Debug::LogWarning("Interstitial close of " + id + " with no request in flight: ignored");
  }
  AdManager::Instance().LoadInterstitial(id);
}

void AdInterAction::OnError(const std::string& id, const std::string& msg) {
  ScheduleReload([id] { AdManager::Instance().LoadInterstitial(id); });
}

}  // namespace MerrowGames
