/*
 * Carries one drop from display to payment. AIRDROP_VIEW_INIT runs Init, which takes the gold and
 * the video draw from AirDropMananger and lays out one of the two offers. The buttons lead to
 * FreeClaim or VideoClaim, which close the screen and then send the gold as a GOLD_UPDATE_ANIM
 * notification. Init sets _open and Close clears it, which is what limits a drop to one payment.
 */
#include "meta/airdrop/AirDropViewMediator.h"

#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/ui/ClaimButtonsAnim.h"
#include "core/ui/Widgets.h"
#include "engine/core/Random.h"
#include "meta/RewardVideo.h"
#include "meta/airdrop/AirDropMananger.h"
#include "meta/airdrop/AirDropView.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"
#include "services/InterstitialAdSManager.h"

namespace {
AirDropMananger& Drop() { return AirDropMananger::Instance(); }
}  // namespace

std::vector<std::string> AirDropViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("AIRDROP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                  [this](const NotificationPtr&) {
                    component().btn_adsBtn->SetInteractable(IsRewardVideoLoaded(kVideoScene));
                  }),
  };
}

void AirDropViewMediator::OnRegister() {
  Mediator::OnRegister();
  AirDropViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Air_title);
  c.txt_adsbtn->SetText(LanguageConfig::Air_adsTxt);
  c.txt_free->SetText(LanguageConfig::Air_Free);
  c.txt_free_2->SetText(LanguageConfig::Air_Free);
  c.btn_adsBtn->onClick.AddListener([this] { PlayRewardVideo(kVideoScene, [this] { VideoClaim(); }); });
  c.btn_free->onClick.AddListener([this] {
    // FreeClaim does not test _open itself, so both free buttons do it here; a second press after
    // a claim pays nothing.
    if (!_open) return;
    FreeClaim();
    InterstitialAdSManager::Instance().CheckAndAirdrop();
  });
  c.btn_free_2->onClick.AddListener([this] {
    if (_open) FreeClaim();
  });
}

void AirDropViewMediator::Init() {
  AirDropViewComponent& c = component();
  _open = true;
  AnalyzeManager::Instance().AirDropClick();
  AudioManager::Instance().PlaySound("ui_popupView");
  // Drawn once and kept, because each IsAds call makes a new random draw and the three Show calls
  // below must agree.
  const bool video = Drop().IsAds();
  Show(c.tran_ads, video);
  Show(c.btn_free, video);
  Show(c.obj_free_2, !video);
  curFreeCoin = Drop().curIncomeCoin;
  if (video) {
    Drop().percent = engine::Random::Range(kMinPercent, kMaxPercent);
    // With 200 gold and a draw of 4 the video claim is 800, the free claim stays 200 and the label
    // reads x4.
    curAdsCoin = Drop().curIncomeCoin * static_cast<float>(Drop().percent);
    c.txt_adsCoin->SetText(GameUtils::FloatToUnit(curAdsCoin));
    c.txt_freeCoin->SetText(GameUtils::FloatToUnit(curFreeCoin));
    c.txt_showPercent->SetText("x" + std::to_string(Drop().percent));
    PlayClaimButtonsAnim(c.tran_ads.get(), c.btn_free->transform());
  } else {
    c.txt_freeCoin_2->SetText(GameUtils::FloatToUnit(curFreeCoin));
  }
  MerrowGames::AdManager::Instance().ShowNative("native", "AirDropView");
}

void AirDropViewMediator::Close() {
  _open = false;
  Drop().percent = 0;
  Drop().NextAdsId();
  view().OnHide(nullptr);
  MerrowGames::AdManager::Instance().RemoveNative();
}

void AirDropViewMediator::FreeClaim() {
  Close();
  AnalyzeManager::Instance().AirDropGain(false, 1);
  Send(curFreeCoin, "airdrop");
}

void AirDropViewMediator::VideoClaim() {
  // This runs as the video's callback, when the drop may already have been claimed.
  if (!_open) return;
  // Reported before Close, which sets percent back to 0. curAdsCoin is left alone by Close, so it
  // can still be sent afterwards.
  AnalyzeManager::Instance().AirDropGain(true, Drop().percent);
  Close();
  Send(curAdsCoin, "airdropads");
}

void AirDropViewMediator::Send(float gold, const char* tag) {
  SendNotification("GOLD_UPDATE_ANIM",
                   std::vector<engine::Value>{static_cast<double>(gold),
                                              engine::Value(glm::vec3(component().transform()->position())), tag});
}
