#pragma once
// The daily missions screen: one row per mission (made on the first opening),
// the time left until the 05:00 reset, and the reward panel of a claimed
// mission, which pays once or, for a video, three times. A claim marks the
// mission claimed before its reward is sent, so it pays once.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "meta/DailyCountdown.h"

class DailyMissionView;
class DailyMissionItem;

class DailyMissionViewMediator : public ScreenMediator<DailyMissionView> {
 public:
  static constexpr const char* NAME = "DailyMissionViewMediator";
  static constexpr const char* kVideoScene = "reward_mission";
  static constexpr int kVideoFactor = 3;

  explicit DailyMissionViewMediator(DailyMissionView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init();
  void CreateItem();
  void Refrash();
  // [amount, is gold, icon sprite name, mission id]
  void ShowSecondPanel(const engine::Value& bodys);
  void GetReward(int factor);
  void Close();

  std::vector<engine::Ref<DailyMissionItem>> items;
  float amount = 0;  // the panel's reward
  bool isGold = false;
  int missionId = 0;
  DailyCountdown _countdown;
};
