#include "combat_screens/pause/PauseViewMediator.h"

#include "combat_screens/pause/PauseView.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/SensitivitySliders.h"
#include "core/ui/SettingSwitches.h"
#include "services/AdManager.h"

namespace {
SensitivitySliders SlidersOf(const PauseViewComponent& c) {
  return {c.slider_sensitivity, c.slider_value, c.sniperSlider_sensitivity, c.sniperSslider_value};
}
}  // namespace

void PauseViewMediator::OnRegister() {
  Mediator::OnRegister();
  PauseViewComponent& c = component();
  GameExtensions::AddListenerWithSound(
      c.btn_close.get(), [this] { Leave("GAME_CONTINUE", "pause"); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_back.get(), [this] { Leave("GAME_RETURN", nullptr); }, "ui_button");
  BindSettingSwitches(SettingSwitchesOf(c));
  BindSensitivitySliders(SlidersOf(c));
  SetTexts();
}

void PauseViewMediator::SetTexts() {
  PauseViewComponent& c = component();
  c.txt_title->SetText(LanguageConfig::Pause);
  c.txt_sound->SetText(LanguageConfig::Sound);
  c.txt_shake->SetText(LanguageConfig::Shake);
  c.txt_music->SetText(LanguageConfig::Music);
  c.txt_close->SetText(LanguageConfig::continueGame);
  c.txt_back->SetText(LanguageConfig::BackMain);
  c.txt_sensitivity->SetText(LanguageConfig::Sensitivity);
  c.txt_SniperSensitivity->SetText(LanguageConfig::SniperSensitivity);
  c.txt_soundOn->SetText(LanguageConfig::On);
  c.txt_shakeOn->SetText(LanguageConfig::On);
  c.txt_soundOff->SetText(LanguageConfig::Off);
  c.txt_shakeOff->SetText(LanguageConfig::Off);
}

void PauseViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() == "PAUSE_VIEW_INIT") Init();
}

void PauseViewMediator::Init() {
  PauseViewComponent& c = component();
  ShowSettingSwitches(SettingSwitchesOf(c));
  ShowSensitivitySliders(SlidersOf(c));
  MerrowGames::AdManager::Instance().ShowNative("native", "PauseView");
}

void PauseViewMediator::Leave(const char* notification, const char* body) {
  view().OnHide(nullptr);
  if (body) {
    SendNotification(notification, body);
  } else {
    SendNotification(notification);
  }
  MerrowGames::AdManager::Instance().RemoveNative();
}
