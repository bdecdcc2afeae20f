#pragma once
// The daily missions screen: the reward panel of a claimed mission (amount,
// icon from the shared sprite table, the video and plain claim buttons). The
// mission rows, the countdown, the grants, the video and the texts come with
// the mission manager and the ad module.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "engine/core/Color.h"

class DailyMissionView;

class DailyMissionViewMediator : public ScreenMediator<DailyMissionView> {
 public:
  static constexpr const char* NAME = "DailyMissionViewMediator";
  static constexpr engine::Color kGoldColor{1, 0.8745098f, 0.15686275f, 1};
  static constexpr engine::Color kDiamondColor{0.5294118f, 0.95686275f, 0.99607843f, 1};

  explicit DailyMissionViewMediator(DailyMissionView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  // [amount, is gold, icon sprite name, mission id]
  void ShowSecondPanel(const engine::Value& bodys);

  float amount = 0;  // the panel's reward
  bool isGold = false;
  int missionId = 0;
};
