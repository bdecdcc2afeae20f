/*
 * Runs the settings screen in two phases. OnRegister binds the buttons, switches and sliders and
 * fills the captions; each SETTING_VIEW_INIT then shows the switches and sliders and asks for a
 * native ad, which the close button removes again.
 */
#include "meta/settings/SettingViewMediator.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/SensitivitySliders.h"
#include "core/ui/SettingSwitches.h"
#include "meta/settings/SettingView.h"
#include "services/AdManager.h"

namespace {

// The look slider and its text come first, then the scope's pair. Both pairs have the same types,
// so swapping them would still compile but mix up the two sensitivities.
SensitivitySliders SlidersOf(const SettingViewComponent& c) {
  return {c.slider_sensitivity, c.slider_value, c.sniperSlider_sensitivity, c.sniperSlider_value};
}

// The loading controller shows the page; before it exists (never in a running game) nothing opens.
void OnLoading(void (Loading::*page)()) {
  // Looked up on each click, not when the listener is bound, so the screen can register before the
  // controller exists.
  if (Loading* loading = GameGlobalData::LoadingManager.get()) (loading->*page)();
}

}  // namespace

void SettingViewMediator::OnRegister() {
  Mediator::OnRegister();
  SettingViewComponent& c = component();
  // Undoes the ShowNative of Init; without it the ad would be left behind by the closed screen.
  HideOnClick(c.btn_close.get(), "ui_button", [] { MerrowGames::AdManager::Instance().RemoveNative(); });
  BindSettingSwitches(SettingSwitchesOf(c));
  BindSensitivitySliders(SlidersOf(c));
  GameExtensions::AddListenerWithSound(
      c.btn_policy.get(), [] { OnLoading(&Loading::MainShowPolicy); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_agreement.get(), [] { OnLoading(&Loading::MainShowAgreement); }, "ui_button");
  // Captions are written here and not on opening, so a later change of the language strings needs
  // another SetTexts call to show.
  SetTexts();
}

void SettingViewMediator::SetTexts() {
  SettingViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Setting);
  c.txt_sound->SetText(LanguageConfig::Sound);
  c.txt_shake->SetText(LanguageConfig::Shake);
  c.txt_close->SetText(LanguageConfig::OK);
  c.txt_music->SetText(LanguageConfig::Music);
  c.txt_sensitivity->SetText(LanguageConfig::Sensitivity);
  c.txt_sniperSensitivity->SetText(LanguageConfig::SniperSensitivity);
  c.txt_soundOff->SetText(LanguageConfig::Off);
  c.txt_shakeOff->SetText(LanguageConfig::Off);
  c.txt_soundOn->SetText(LanguageConfig::On);
  c.txt_shakeOn->SetText(LanguageConfig::On);
  c.Txt_policy->SetText(LanguageConfig::PrivacyPolicy);
  c.Txt_agreement->SetText(LanguageConfig::ServiceAgreement);
}

void SettingViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() == "SETTING_VIEW_INIT") Init();
}

void SettingViewMediator::Init() {
  SettingViewComponent& c = component();
  // Only showing is repeated on each opening; binding stays in OnRegister, since binding again
  // would stack listeners.
  ShowSettingSwitches(SettingSwitchesOf(c));
  ShowSensitivitySliders(SlidersOf(c));
  MerrowGames::AdManager::Instance().ShowNative("native", "SettingView");
}
