/*
 * Follows a video from opening to close: OnShow records the id, and OnCloseVideo consumes that
 * record to tell a seen video from one that never opened.
 */
#include "services/AdVideoAction.h"

#include "core/mvc/ApplicationFacade.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/AdManager.h"

namespace MerrowGames {

AdVideoAction::AdVideoAction()
    : AdAction({Slot::OnLoad, Slot::OnClick, Slot::OnShow, Slot::OnClose, Slot::OnCloseVideo, Slot::OnError,
                Slot::OnReward}) {}

void AdVideoAction::OnLoad(const std::string& id) {
  engine::MainThreadQueue::Post([id] { ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", id); });
}

void AdVideoAction::OnShow(const std::string& id) { _opened.insert(id); }

void AdVideoAction::OnCloseVideo(const std::string& id, bool isReward) {
  // The erase has to stand first: with isReward in front, a rewarded close would skip it, and the
  // leftover id would make a later unopened close count as seen. An opened, unrewarded video gives
  // seen true and isReward false.
  const bool seen = _opened.erase(id) > 0 || isReward;
  AnswerOnLaterFrame(id, [id, isReward, seen](const std::function<void(bool)>& complete) {
    ApplicationFacade::Instance().SendNotification("Video_Close", std::vector<engine::Value>{id, seen});
    complete(isReward);
  });
  AdManager::Instance().LoadVideo(id);
}

void AdVideoAction::OnError(const std::string& id, const std::string& msg) {
  ScheduleReload([id] { AdManager::Instance().LoadVideo(id); });
}

}  // namespace MerrowGames
