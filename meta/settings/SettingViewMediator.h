#pragma once
// The settings screen: the sound, vibration and music switches, which change
// what is heard and felt at once (the pause screen's path), the look and scope
// sensitivity sliders, the privacy policy and terms of service pages, and a
// native ad while it is open.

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

 private:
  void SetTexts();
  void Init();
};
