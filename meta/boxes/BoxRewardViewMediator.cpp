/*
 * Leads the player from a box to its reward screen. Init picks the layout by mode: the offer, or
 * the shelved box with a countdown that switches to the free button when the time is up.
 * OpenOfferByVideo and OpenShelvedBox check the state again, close this screen and pass the reward
 * screen a video flag and a shelf index. The boxes themselves belong to OnlineBoxManager; the
 * timer here only refreshes the display.
 */
#include "meta/boxes/BoxRewardViewMediator.h"

#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "meta/MenuPoints.h"
#include "meta/RewardVideo.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/boxes/OnlineBoxManager.h"
#include "meta/popups/FirstFunctionManager.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {

OnlineBoxManager& Boxes() { return OnlineBoxManager::Instance(); }
bool ShelfHasBox() { return !Boxes().GetBoxList().empty(); }
// The shelf test must come first, since front() on an empty list is undefined.
bool ShelvedBoxDue() { return ShelfHasBox() && OnlineBoxManager::IsOpenTime(Boxes().GetBoxList().front()); }

}  // namespace

std::vector<std::string> BoxRewardViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("BOXREWAED_VIEW_INIT", [this](const NotificationPtr& n) { Init(n->Body().AsInt(-1)); }),
      // A loaded video changes nothing on this screen.
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void BoxRewardViewMediator::OnRegister() {
  Mediator::OnRegister();
  BoxRewardViewComponent& c = component();
  c.btn_close->onClick.AddListener([this] { Close(); });
  c.btn_ads->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { OpenOfferByVideo(); }); });
  c.btn_giveUp->onClick.AddListener([this] { GiveUp(); });
  c.btn_claim->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { OpenShelvedBox(); }); });
  c.btn_free->onClick.AddListener([this] {
    // The button opens the box without a video, so the countdown is checked again at the press.
    if (!ShelvedBoxDue()) return;
    AnalyzeManager::Instance().ShowVedio(kVideoScene, true);
    OpenShelvedBox();
  });
  c.txt_title->SetText(LanguageConfig::Box_Title);
  c.txt_getTip->SetText(LanguageConfig::Box_get);
  c.txt_tips->SetText(LanguageConfig::Box_tips);
  c.txt_giveUp->SetText(LanguageConfig::Box_giveUp);
  c.txt_ads->SetText(LanguageConfig::Box_open);
  c.txt_claim->SetText(LanguageConfig::Box_open);
  c.txt_free->SetText(LanguageConfig::Box_open);
}

void BoxRewardViewMediator::Init(int mode) {
  BoxRewardViewComponent& c = component();
  _mode = mode;
  // Ends a countdown left from an earlier opening, which would otherwise go on changing the
  // widgets of this one.
  PluginExtensions::CancelGracefully(timer);
  // All buttons start hidden, so each branch below has to show only its own and nothing remains
  // from the previous mode.
  Show(c.btn_close, false);
  Show(c.btn_giveUp, false);
  Show(c.tran_ads, false);
  Show(c.tran_claim, false);
  Show(c.tran_free, false);
  if (mode == kShelved) {
    if (!ShelfHasBox()) return Refuse("the shelf is empty");
    ShowShelvedBox();
  } else if (mode == kOffer) {
    if (!Boxes().CanShowBoxView()) return Refuse("no box is offered");
    Show(c.tran_ads, true);
    Show(c.btn_giveUp, true);
    Show(c.txt_time, false);
    Show(c.txt_tips, false);
    Show(c.txt_getTip, true);
    AnalyzeManager::Instance().OnlineBoxShow();
  } else {
    // A notification without a number arrives as -1 and ends here.
    return Refuse("mode " + std::to_string(mode) + " is neither the offer (0) nor the shelf (1)");
  }
  MerrowGames::AdManager::Instance().ShowNative("native", "BoxRewardView");
}

void BoxRewardViewMediator::ShowShelvedBox() {
  BoxRewardViewComponent& c = component();
  // A box that is already due needs no countdown, so no timer is registered.
  if (ShelvedBoxDue()) return ShowFree();
  Show(c.btn_close, true);
  Show(c.txt_time, true);
  Show(c.txt_tips, true);
  Show(c.txt_getTip, false);
  Show(c.tran_claim, true);
  // Fills in the time at once, because the first tick comes a second later.
  ShowTime();
  timer = Timer::Register(
      1,
      [this] {
        // Tested before ShowTime, which reads the front box and so needs a shelf that is not
        // empty. The timer is looped and has to be cancelled when the countdown ends.
        if (!ShelfHasBox() || ShelvedBoxDue()) {
          PluginExtensions::CancelGracefully(timer);
          ShowFree();
          return;
        }
        ShowTime();
      },
      nullptr, /*isLooped=*/true);
}

void BoxRewardViewMediator::ShowTime() {
  component().txt_time->SetText(GameUtils::ParseSecondToMMSS(Boxes().GetBoxList().front().GetRemainderTime()));
}

// Hides the close button as well, so a box that is due leaves opening it as the way on.
void BoxRewardViewMediator::ShowFree() {
  BoxRewardViewComponent& c = component();
  Show(c.tran_free, true);
  Show(c.btn_close, false);
  Show(c.txt_time, false);
  Show(c.txt_tips, false);
  Show(c.tran_claim, false);
  Show(c.txt_getTip, true);
}

void BoxRewardViewMediator::OpenOfferByVideo() {
  // The video takes time, so the offer is checked again when it ends.
  if (!Boxes().CanShowBoxView()) return Refuse("the offer has gone");
  Close();
  engine::Debug::Log("广告弹出面板领取");
  // true marks the video path; the reward screen does not read the index there, hence -1.
  UIViewManager::Instance().ShowView<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", {true, -1});
}

void BoxRewardViewMediator::GiveUp() {
  const glm::vec3 from = component().transform()->position();
  Close();
  if (ShelfHasBox()) return;  // the shelf holds one box: the offer is lost
  if (!Boxes().CanShowBoxView()) {
    engine::Debug::LogWarning("Supply box: no box is offered; nothing is shelved");
    return;
  }
  // The box is shelved inside the callback, not here. The main menu is told to show the box time
  // only if AddBox really put one on the shelf.
  FirstFunctionManager::Instance().Show(from, SupplyButtonPoint(), [] {
    if (OnlineBoxManager::Instance().AddBox()) ApplicationFacade::Instance().SendNotification("MAIN_VIEW_BOXTIME");
  });
}

void BoxRewardViewMediator::OpenShelvedBox() {
  if (!ShelfHasBox()) return Refuse("the shelf is empty");
  Close();
  SendNotification("MAIN_VIEW_BOXSHOWCLOSE");
  // Index 0 is the same front box whose countdown was shown. It stays on the shelf until the
  // reward screen takes it out.
  UIViewManager::Instance().ShowView<BoxRewardTypeView>("BOXREWARDTYPE_VIEW_INIT", {false, 0});
}

void BoxRewardViewMediator::Close() {
  // The tick uses this screen's widgets, so it must stop before the view is hidden.
  PluginExtensions::CancelGracefully(timer);
  view().OnHide(nullptr);
  MerrowGames::AdManager::Instance().RemoveNative();
}

void BoxRewardViewMediator::Refuse(const std::string& why) {
  engine::Debug::LogWarning("Supply box: " + why + "; nothing is opened");
  Close();
}
