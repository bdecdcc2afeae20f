/*
 * Ends an interstitial request with true, whatever the player did with the ad, and keeps the unit
 * supplied after closes and errors.
 */
#include "services/AdInterAction.h"

#include "services/AdManager.h"

namespace MerrowGames {

AdInterAction::AdInterAction() : AdAction({Slot::OnLoad, Slot::OnClick, Slot::OnShow, Slot::OnClose, Slot::OnError}) {}

void AdInterAction::OnClose(const std::string& id) {
  // Just the answer is deferred; the next load goes out within this call.
  AnswerOnLaterFrame(id, [](const std::function<void(bool)>& complete) { complete(true); });
  AdManager::Instance().LoadInterstitial(id);
}

void AdInterAction::OnError(const std::string& id, const std::string& msg) {
  ScheduleReload([id] { AdManager::Instance().LoadInterstitial(id); });
}

}  // namespace MerrowGames
