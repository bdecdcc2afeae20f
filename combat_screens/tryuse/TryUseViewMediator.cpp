/*
 * Offers one gun for trial before a level and starts the level whichever way the player leaves.
 * Init stores the gun, fills in its stats and lays the screen out for a free or an ad trial. The
 * buttons lead to Decline, FreeTrial or RequestAd, whose ad callback goes on to AdTrial, and these
 * ways out all pass through Exit. curWeaponId and curGunConfig carry the offered gun from Init to
 * the trial calls and to Report.
 */
#include "combat_screens/tryuse/TryUseViewMediator.h"

#include "combat/player/PlayerManager.h"
#include "combat_screens/GunStats.h"
#include "combat_screens/tryuse/TryUseView.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AdManager.h"
#include "services/AdsManager.h"
#include "services/AnalyzeManager.h"

namespace {
MerrowGames::AdManager& Ads() { return MerrowGames::AdManager::Instance(); }
constexpr const char* kVideo = "reward_revive";
constexpr const char* kInterstitial = "interstitial_default";
constexpr int kBeforeLevel = 1;  // the trial path of the level map's offer
}  // namespace

std::vector<std::string> TryUseViewMediator::ListNotificationInterests() {
  return {RegistEvent("TRYUSW_VIEW_INIT", [this](const auto& n) { Init(n->Body().AsInt()); }),
          RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [this](const auto&) {
            // Asks for the load state again rather than relying on the notice, so the button
            // follows this scene's own video.
            component().btn_adsBtn->SetInteractable(Ads().IsLoad(kVideo, kVideoScene));
          })};
}

void TryUseViewMediator::OnRegister() {
  Mediator::OnRegister();
  TryUseViewComponent& c = component();
  GameExtensions::AddListenerWithSound(
      c.btn_close.get(), [this] { Decline(); }, "ui_viewClose");
  GameExtensions::AddListenerWithSound(
      c.btn_close_top.get(), [this] { Decline(); }, "ui_viewClose");
  // These three listeners are added directly, without the click sound the close buttons get.
  c.btn_adsBtn->onClick.AddListener([this] { RequestAd(); });
  c.btn_bgTryUse->onClick.AddListener([this] { RequestAd(); });
  c.btn_free->onClick.AddListener([this] { FreeTrial(); });
  SetTexts();
}

void TryUseViewMediator::SetTexts() {
  TryUseViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::TryUse_title);
  c.txt_adsbtn->SetText(LanguageConfig::TryUse_adsUse);
  c.txt_close->SetText(LanguageConfig::TryUse_giveUp);
  c.txt_free->SetText(LanguageConfig::TryUse_Free);
  c.txt_power->SetText(LanguageConfig::TryUse_power);
  c.txt_weaponDamage->SetText(LanguageConfig::WeaponShop_damage);
  c.txt_weaponClip->SetText(LanguageConfig::WeaponShop_clip);
}

void TryUseViewMediator::Init(int id) {
  TryUseViewComponent& c = component();
  // Opened before the gun is looked up, so the Exit on the failure path closes an open offer.
  _offer.Open();
  curWeaponId = id;
  const GunConfigStruct* gun = PlayerManager::Instance().playerData.GetGunDataById(id);
  // Leaves before the stats, the preview, the show count and the native ad are touched. Nothing is
  // reported, and curGunConfig keeps its earlier values.
  if (!gun) {
    engine::Debug::LogError("TryUseView: the offered gun " + std::to_string(id) + " is not in the gun table; no trial");
    Exit();
    return;
  }
  // A copy, so Report can still read ShootType after the screen has closed, without holding on to
  // the table's pointer.
  curGunConfig = *gun;
  GunStats stats = GunStats::Of(curGunConfig);
  c.txt_weaponAccuracy->SetText(stats.accuracyLabel);
  c.txt_name->SetText(curGunConfig.GunName);
  c.txt_weaponDamageValue->SetText(stats.damageValue);
  c.txt_weaponClipValue->SetText(stats.clipValue);
  c.txt_weaponAccuracyValue->SetText(stats.accuracyValue);
  stats.FillBars(c.img_damageSlider.get(), c.img_clipSlider.get(), c.img_accuracySlider.get());

  bool free = WeaponUseManager::Instance().IsFreeUse();
  Show(c.btn_free, free);
  Show(c.tran_ads, !free);
  Show(c.btn_close, !free);
  // The preview also asks for an ad, so it must not react while the trial is free.
  c.btn_bgTryUse->SetInteractable(!free);
  if (!free) {
    for (engine::Transform* t : {static_cast<engine::Transform*>(c.tran_ads.get()), c.btn_close->transform()}) {
      // Tweens still running on these transforms are stopped first, or they would go on moving
      // them after the reset.
      engine::Tweens::Kill(t);
      t->SetLocalPosition(engine::Vector3::zero);
    }
    c.btn_close->transform()->SetLocalScale(engine::Vector3::zero);
  }
  WeaponShopManager::Instance().ShowObj(id);
  WeaponUseManager::Instance().AddShowTimes(kBeforeLevel);
  Ads().ShowNative("native", "TryUse");
}

// Sends "GAME_START", so whatever the level needs from the trial must be set before this is
// called.
void TryUseViewMediator::Exit() {
  _offer.Close();
  view().OnHide(nullptr);
  SendNotification("GAME_START");
  Ads().RemoveNative();
}

void TryUseViewMediator::Decline() {
  if (!_offer.IsOpen()) return;
  Report(false, false);
  Exit();
}

void TryUseViewMediator::FreeTrial() {
  if (!_offer.IsOpen()) return;
  // The trial gun is set before Exit starts the level. Report can follow because Exit leaves
  // curWeaponId and curGunConfig as they are.
  WeaponUseManager::Instance().SetUseWeaponId(curWeaponId, kBeforeLevel);
  PlayerManager::Instance().SetTryUseWeapon(curWeaponId);
  Exit();
  Report(true, false);
}

// The ads manager picks the ad kind at each press. An ad that is not loaded ends the press with
// the screen unchanged.
void TryUseViewMediator::RequestAd() {
  if (AdsManager::Instance().CheckAdsTypeUseWeapon() == AdsTypeEnum::AdsType_Ads) {
    if (!Ads().IsLoad(kVideo, kVideoScene)) return;
    Ads().ShowVideo(kVideo, kVideoScene, _offer.Guard([this](bool shown) {
      // The outcome is reported even when the video was not shown through; only a shown one leads
      // to the trial.
      AnalyzeManager::Instance().ShowVedio(kVideoScene, shown);
      if (shown) AdTrial();
    }));
  } else {
    if (!Ads().IsLoad(kInterstitial, kInterstitialScene)) return;
    Ads().ShowInterstitial(kInterstitial, kInterstitialScene, _offer.Guard([this](bool) {
      AdTrial();
      AnalyzeManager::Instance().InterstitialShow(1, kInterstitialScene, true);
    }));
  }
}

// Shared by both ad kinds. The order is that of FreeTrial, gun first and then Exit, with the ad
// use counted at the end.
void TryUseViewMediator::AdTrial() {
  PlayerManager::Instance().SetTryUseWeapon(curWeaponId);
  WeaponUseManager::Instance().SetUseWeaponId(curWeaponId, kBeforeLevel);
  Exit();
  Report(true, true);
  AdsManager::Instance().AddShowAdsUseWeaponTimes();
}

// Both flags false mean declined, true and false a free trial, and both true an ad trial.
void TryUseViewMediator::Report(bool isUse, bool isAds) const {
  AnalyzeManager::Instance().WeaponUseShow(isUse, isAds, curWeaponId, curGunConfig.ShootType, kBeforeLevel);
}
