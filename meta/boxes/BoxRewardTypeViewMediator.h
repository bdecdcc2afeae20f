#pragma once
// The box reward screen: one claim button per reward type, each flying the
// reward in and closing the screen. Drawing the reward, its amount text and
// the texts come with the supply-box manager.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class BoxRewardTypeView;

class BoxRewardTypeViewMediator : public ScreenMediator<BoxRewardTypeView> {
 public:
  static constexpr const char* NAME = "BoxRewardTypeViewMediator";

  explicit BoxRewardTypeViewMediator(BoxRewardTypeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int rewardCount = 0;  // the amount drawn for this opening

 private:
  // Flies the reward in with `notification` from the screen's component, then closes.
  void Claim(const char* notification, engine::Value amount);
};
