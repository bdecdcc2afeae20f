#include "meta/settings/SettingViewMediator.h"

#include "core/ui/SettingSwitches.h"
#include "meta/settings/SettingView.h"

void SettingViewMediator::OnRegister() {
  Mediator::OnRegister();
  SettingViewComponent& c = component();
  HideOnClick(c.btn_close.get(), "ui_button");
  BindSettingSwitches(SettingSwitchesOf(c));
}

void SettingViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() != "SETTING_VIEW_INIT") return;
  SettingViewComponent& c = component();
  ShowSettingSwitches(SettingSwitchesOf(c));
}
