/*
 * Gives the base action its list of event slots and turns a banner error into a delayed LoadBanner
 * for the same id.
 */
#include "services/AdBannerAction.h"

#include "services/AdManager.h"

namespace MerrowGames {

AdBannerAction::AdBannerAction()
    : AdAction({Slot::OnLoad, Slot::OnClick, Slot::OnShow, Slot::OnClose, Slot::OnCloseVideo, Slot::OnError,
                Slot::OnReward}) {}

void AdBannerAction::OnError(const std::string& id, const std::string& msg) {
  ScheduleReload([id] { AdManager::Instance().LoadBanner(id); });
}

}  // namespace MerrowGames
