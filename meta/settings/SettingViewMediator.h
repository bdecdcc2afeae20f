#pragma once
// The settings screen: the sound, vibration and music switches, which change
// what is heard and felt at once (the pause screen's path).
// Waits on the settings work: the sensitivity sliders, the privacy and terms
// pages, the native ad and the texts.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class SettingView;

class SettingViewMediator : public ScreenMediator<SettingView> {
 public:
  static constexpr const char* NAME = "SettingViewMediator";

  explicit SettingViewMediator(SettingView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override { return {"SETTING_VIEW_INIT"}; }
  void HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) override;
  void OnRegister() override;
};
