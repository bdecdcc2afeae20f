/*
 * Runs the offer to go on after the player's defeat. Init opens the offer and shows the free group
 * or the paid one; in the paid one the countdown hands the seconds left to UpdateTime, which
 * drives the slider, the late give-up button and the timeout. A revive, free or paid, and a
 * give-up all leave through ViewHide, which closes `_offer`, the state that marks the offer as
 * over.
 */
#include "combat_screens/continue/ContinueViewMediator.h"

#include <cmath>

#include "combat/battle/GuidanceManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/continue/ContinueView.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/IntCast.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "engine/ui/UiTweens.h"
#include "meta/wallet/CostManager.h"
#include "services/AdManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/AnalyzeManager.h"

namespace {
MerrowGames::AdManager& Ads() { return MerrowGames::AdManager::Instance(); }
constexpr const char* kVideo = "reward_revive";
}  // namespace

std::vector<std::string> ContinueViewMediator::ListNotificationInterests() {
  return {RegistEvent("CONTINUE_VIEW_INIT", [this](const auto&) { Init(); }),
          RegistEvent("AD_VIDEO_ONLOAD_NOTICE",
                      [this](const auto&) { component().btn_ads->SetInteractable(Ads().IsLoad(kVideo, kVideo)); })};
}

void ContinueViewMediator::OnRegister() {
  Mediator::OnRegister();
  ContinueViewComponent& c = component();
  GameExtensions::AddListenerWithSound(
      c.btn_ads.get(), [this] { ClickAds(); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_diamond.get(), [this] { ClickDiamond(); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_giveUp.get(), [this] { GiveUp(); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_free.get(), [this] { ClickFreeContinue(); }, "ui_button");
  c.countDownComponent->AddListener([this](double time) { UpdateTime(time); });
  SetTexts();
}

void ContinueViewMediator::SetTexts() {
  ContinueViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Continue_title);
  c.txt_ads->SetText(LanguageConfig::Continue_adsFree);
  c.txt_diamond->SetText(LanguageConfig::Continue_diamond);
  c.txt_giveUp->SetText(LanguageConfig::Continue_giveUp);
  c.txt_freeTitle->SetText(LanguageConfig::Continue_guidanceTitle);
  c.txt_freeDes->SetText(LanguageConfig::Continue_guidanceDes);
  c.txt_freeBtn->SetText(LanguageConfig::Continue_guidanceFree);
  c.txt_diamondCount->SetText(std::to_string(continueDiamond));
}

void ContinueViewMediator::Init() {
  ContinueViewComponent& c = component();
  // Opened before anything else, because UpdateTime below may call GiveUp, which does nothing
  // while the offer is closed.
  _offer.Open();
  Show(c.obj_continue, false);
  Show(c.obj_guidanceContinue, false);
  // The free offer shows while this flag is still false; that branch starts no countdown, so it
  // has no time limit.
  if (!GuidanceManager::Instance().isFirstContinue) {
    Show(c.obj_guidanceContinue, true);
  } else {
    Show(c.obj_continue, true);
    // A fresh countdown shows its full time at once, not what the last offer ended on.
    UpdateTime(continueTime);
    c.countDownComponent->Play(continueTime);
    // Hidden rather than greyed out when the player is short: with a price of 10, 9 diamonds hide
    // it and 10 show it.
    Show(c.btn_diamond, GameGlobalData::diamond >= continueDiamond);
    // Hidden again for each paid offer, since SetGiveUpbtnFade takes a visible button to mean that
    // the fade has already begun.
    Show(c.btn_giveUp, false);
    engine::Tweens::Kill(c.txt_giveUp.get());
    SetAlpha(c.txt_giveUp.get(), 0);
  }
  Ads().ShowNative("native", "ContinueView");
}

void ContinueViewMediator::UpdateTime(double time) {
  ContinueViewComponent& c = component();
  c.img_timeSlider->SetFillAmount(continueTime > 0 ? static_cast<float>(time / continueTime) : 0);
  // Rounded up, so 0.4 s left still reads 1 and 0 appears only when the time is up.
  c.txt_downTime->SetText(std::to_string(IntCast::Ceil(time)));
  // The comparison is strict: with reports at 5 and 4 s left of 8, the elapsed 3 s is not enough
  // and 4 s starts the fade.
  if (continueTime - time > giveUpTime) SetGiveUpbtnFade();
  if (time <= 0) GiveUp();
}

void ContinueViewMediator::SetGiveUpbtnFade() {
  ContinueViewComponent& c = component();
  if (IsShown(c.btn_giveUp)) return;
  engine::Tweens::Kill(c.txt_giveUp.get());
  Show(c.btn_giveUp, true);
  // Takes no clicks until its text has fully faded in, one second later.
  c.btn_giveUp->SetInteractable(false);
  engine::Tweens::Fade(c.txt_giveUp.get(), 1, 1).SetEase(engine::Ease::Linear).OnComplete([this] {
    component().btn_giveUp->SetInteractable(true);
  });
}

void ContinueViewMediator::GiveUp() {
  // A click and the timeout can both arrive here; the closed offer turns the second away, so the
  // player dies once per offer.
  if (!_offer.IsOpen()) return;
  PlayerManager::Instance().Death();
  component().countDownComponent->Stop();
  ViewHide();
}

void ContinueViewMediator::ClickAds() {
  engine::Debug::Log("看广告 TODO");
  if (!Ads().IsLoad(kVideo, kVideo)) return;
  // The guard ties the result to this offer, so a video ending after it has closed cannot revive.
  Ads().ShowVideo(kVideo, kVideo, _offer.Guard([this](bool isShow) { AdsCallback(isShow); }));
}

void ContinueViewMediator::AdsCallback(bool isShow) {
  if (isShow) {
    AnalyzeBaseData::Instance().reviveType = 1;
    Revive();
  }
  // Reported for a video that was not completed as well.
  AnalyzeManager::Instance().ShowVedio(kVideo, isShow);
}

void ContinueViewMediator::ClickDiamond() {
  // Tested again at the click, as the balance may have changed since Init showed the button.
  if (GameGlobalData::diamond < continueDiamond) return;
  CostManager::Instance().CostDiamond(continueDiamond, "revive");
  Revive();
  AnalyzeBaseData::Instance().reviveType = 2;
}

void ContinueViewMediator::ClickFreeContinue() {
  SendNotification("GAME_CONTINUE", "revive");
  ViewHide();
  GuidanceManager::Instance().SetFirstContinue();
}

void ContinueViewMediator::Revive() {
  // Stopped first, so that a revived player cannot run into the timeout.
  component().countDownComponent->Stop();
  SendNotification("GAME_CONTINUE", "revive");
  ViewHide();
}

void ContinueViewMediator::ViewHide() {
  _offer.Close();
  AudioManager::Instance().StopSpeciSound("battle_frequentDeath");
  view().OnHide(nullptr);
  Ads().RemoveNative();
}
