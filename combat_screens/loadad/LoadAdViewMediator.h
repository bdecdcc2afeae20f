#pragma once
// The ad-loading spinner: on "LOADAD_VIEW_SHOW" the icon turns clockwise once
// a second for 3 s of game time, then the overlay hides itself; the ad
// facade's callbacks may hide it earlier.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class LoadAdView;

class LoadAdViewMediator : public ScreenMediator<LoadAdView> {
 public:
  static constexpr const char* NAME = "LoadAdViewMediator";
  static constexpr float kShowSeconds = 3;

  explicit LoadAdViewMediator(LoadAdView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override { return {"LOADAD_VIEW_SHOW"}; }
  void HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) override;
};
