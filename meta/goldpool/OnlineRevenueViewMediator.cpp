/*
 * Shows the pool's gold and pays it once per opening, plain or multiplied after a video. Init sets
 * isInit and Claim clears it, so one flag stops both a second claim and redraws while the screen
 * is closed. The pool can go on filling behind the open screen, and its refresh notice then
 * updates both amounts.
 */
#include "meta/goldpool/OnlineRevenueViewMediator.h"

#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/ui/ClaimButtonsAnim.h"
#include "meta/MenuPoints.h"
#include "meta/RewardVideo.h"
#include "meta/goldpool/GoldPoolManager.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {
GoldPoolManager& Pool() { return GoldPoolManager::Instance(); }
}  // namespace

std::vector<std::string> OnlineRevenueViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("ONLINE_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("ONLINE_VIEW_REFRASH",
                  [this](const NotificationPtr&) {
                    // Rounds also pass while the screen is closed; Init draws the current amounts
                    // at the next opening.
                    if (isInit) ShowAmounts();
                  }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                  [this](const NotificationPtr&) {
                    component().btn_adsBtn->SetInteractable(IsRewardVideoLoaded(kVideoScene));
                  }),
  };
}

void OnlineRevenueViewMediator::OnRegister() {
  Mediator::OnRegister();
  OnlineRevenueViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Online_title);
  c.txt_adsbtn->SetText(LanguageConfig::Online_Claim);
  c.txt_claimBtn->SetText(LanguageConfig::Online_Claim);
  c.btn_claim->onClick.AddListener([this] { Claim(1); });
  // The multiplied claim runs from the callback handed to the video, so the press alone leaves the
  // pool untouched.
  c.btn_adsBtn->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { Claim(kVideoFactor); }); });
}

void OnlineRevenueViewMediator::Init() {
  OnlineRevenueViewComponent& c = component();
  isInit = true;
  PlayClaimButtonsAnim(c.tran_ads.get(), c.btn_claim->transform());
  // Taken at each opening and kept for Claim, which sends it as the point the gold starts from.
  pos = GoldPoolButtonPoint();
  AudioManager::Instance().PlaySound("ui_popupView");
  ShowAmounts();
  MerrowGames::AdManager::Instance().ShowNative("native", "OnlineRevenue");
}

void OnlineRevenueViewMediator::ShowAmounts() {
  OnlineRevenueViewComponent& c = component();
  const float gold = static_cast<float>(Pool().curGoldPool);
  // A pool of 150 shows 450 on the video offer and 150 on the plain claim.
  c.txt_coin->SetText(GameUtils::FloatToUnit(gold * kVideoFactor));
  c.txt_claimCoin->SetText(GameUtils::FloatToUnit(gold));
}

void OnlineRevenueViewMediator::Claim(int factor) {
  if (!isInit) return;  // claimed already
  // Progress and gold must be copied before CollectReset sets both to zero; read later, the claim
  // would pay and report 0.
  const float progress = Pool().GetRoundProgress();
  const int gold = Pool().curGoldPool;
  Pool().CollectReset();
  // Cleared before the gold is sent, so a video callback arriving after a plain claim returns at
  // the check above.
  isInit = false;
  view().OnHide(nullptr);
  MerrowGames::AdManager::Instance().RemoveNative();
  // The product is formed in floating point because three times a large pool can pass the range of
  // a 32-bit int: 1,000,000,000 times 3 does. Floats hold whole numbers exactly only up to about
  // 16.7 million, so larger payouts may be slightly rounded.
  SendNotification("GOLD_UPDATE_ANIM", std::vector<engine::Value>{static_cast<double>(static_cast<float>(factor) *
                                                                                      static_cast<float>(gold)),
                                                                  engine::Value(glm::vec3(pos)), "goldpoolView"});
  // Progress is reported as a whole percentage, 20 of 80 rounds as 25, with a flag for the video
  // claim.
  AnalyzeManager::Instance().GoldPoolView(static_cast<int>(progress * 100), factor > 1);
}
