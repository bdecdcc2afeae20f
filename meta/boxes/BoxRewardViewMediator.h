#pragma once
// The supply-box screen: the offer of a box (mode 0) or the shelved box still
// counting down (mode 1). The shelf, the countdown, the videos, the reward
// screen's opening and the texts come with the supply-box manager and the ad
// module.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class BoxRewardView;

class BoxRewardViewMediator : public ScreenMediator<BoxRewardView> {
 public:
  static constexpr const char* NAME = "BoxRewardViewMediator";

  explicit BoxRewardViewMediator(BoxRewardView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init(int mode);
};
