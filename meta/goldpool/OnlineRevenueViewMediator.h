#pragma once
// The gold pool's claim screen: the video button first, the plain claim button
// after 3 s. The amounts, the claims, the video and the texts come with the
// gold pool manager and the ad module.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class OnlineRevenueView;

class OnlineRevenueViewMediator : public ScreenMediator<OnlineRevenueView> {
 public:
  static constexpr const char* NAME = "OnlineRevenueViewMediator";

  explicit OnlineRevenueViewMediator(OnlineRevenueView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;

  bool isInit = false;  // the screen is open

 private:
  void Init();
};
