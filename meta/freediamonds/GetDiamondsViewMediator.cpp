/*
 * Runs the free-diamond screen. The opening notification makes Init fill it from
 * GetDiamondsManager, the button plays a reward video, and OnWatched sends the payout, counts the
 * video and closes. The count lives in the manager, so a reopened screen continues at the stage
 * reached.
 */
#include "meta/freediamonds/GetDiamondsViewMediator.h"

#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "meta/RewardVideo.h"
#include "meta/freediamonds/GetDiamondsManager.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {
GetDiamondsManager& Free() { return GetDiamondsManager::Instance(); }
}  // namespace

std::vector<std::string> GetDiamondsViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("GETDIAMONDS_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                  [this](const NotificationPtr&) {
                    // The notice's content is ignored; the loaded state is asked again for this
                    // screen's own scene.
                    component().btn_adsBtn->SetInteractable(IsRewardVideoLoaded(kVideoScene));
                  }),
  };
}

void GetDiamondsViewMediator::OnRegister() {
  Mediator::OnRegister();
  GetDiamondsViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::GetDiamonds_title);
  c.txt_adsbtn->SetText(LanguageConfig::GetDiamonds_claimFree);
  c.txt_X2->SetText(LanguageConfig::GetDiamonds_X2);
  c.txt_tips->SetText(LanguageConfig::GetDiamonds_tip);
  GameExtensions::AddListenerWithSound(
      c.btn_close.get(), [this] { Close(); }, "ui_viewClose");
  c.btn_adsBtn->onClick.AddListener([this] {
    // Checked at the press and again in OnWatched, because the count can change in between.
    if (Free().IsClaimMax()) PlayRewardVideo(kVideoScene, [this] { OnWatched(); });
  });
  const auto& percents = Free().GetDiamondPercents();
  // The offset skips the x1 entry, and the two bounds allow a label list of any length: five
  // labels read x1.2, x1.6, x2, x2.5 and x2.5.
  for (std::size_t i = 0; i < c.txt_list.size() && i + 1 < percents.size(); ++i)
    c.txt_list[i]->SetText("x" + NumberText::Shortest(percents[i + 1]));
}

void GetDiamondsViewMediator::Init() {
  GetDiamondsViewComponent& c = component();
  AnalyzeManager::Instance().DiamondVedioShow();
  c.img_slider->SetFillAmount(Free().GetProgress());
  // The offer is what the next video pays: 10 after three watched.
  c.txt_diamondCount->SetText(std::to_string(Free().GetCurDiamond()));
  Show(c.obj_max, Free().IsMax());
  Show(c.obj_adsParent, Free().IsClaimMax());
  MerrowGames::AdManager::Instance().ShowNative("native", "GetDiamondsView");
}

void GetDiamondsViewMediator::OnWatched() {
  if (!Free().IsClaimMax()) return;  // the day's six were taken while the video played
  // Read before the count goes up; afterwards it would be the next stage's amount, and the first
  // video would pay 6 in place of 5.
  const int amount = Free().GetCurDiamond();
  Free().SetCurAdsCount();
  SendNotification("DIAMOND_UPDATE_ANIM", std::vector<engine::Value>{
                                              amount, engine::Value(glm::vec3(component().transform()->position())),
                                              "VedioGain"});
  // Reports the raised count, so the day's first video is number 1.
  AnalyzeManager::Instance().DiamondVedioGain(Free().GetCurAdsCount());
  Close();
}

// The close button and a watched video both leave through here, so the native ad that Init showed
// goes with the screen.
void GetDiamondsViewMediator::Close() {
  view().OnHide(nullptr);
  MerrowGames::AdManager::Instance().RemoveNative();
}
