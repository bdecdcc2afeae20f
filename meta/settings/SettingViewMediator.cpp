#include "meta/settings/SettingViewMediator.h"

#include "core/ui/SwitchPair.h"
#include "meta/settings/SettingView.h"

void SettingViewMediator::OnRegister() {
  Mediator::OnRegister();
  SettingViewComponent& c = component();
  HideOnClick(c.btn_close.get(), "ui_button");
  BindSwitch(c.btn_soundOn, c.btn_soundOff, GameGlobalData::isSound);
  BindSwitch(c.btn_shakeOn, c.btn_shakeOff, GameGlobalData::IsShake);
  BindSwitch(c.btn_musicOn, c.btn_musicOff, GameGlobalData::isMusic);
}

void SettingViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() != "SETTING_VIEW_INIT") return;
  SettingViewComponent& c = component();
  ShowSwitch(c.btn_soundOn, c.btn_soundOff, GameGlobalData::isSound);
  ShowSwitch(c.btn_shakeOn, c.btn_shakeOff, GameGlobalData::IsShake);
  ShowSwitch(c.btn_musicOn, c.btn_musicOff, GameGlobalData::isMusic);
}
