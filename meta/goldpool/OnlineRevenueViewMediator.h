#pragma once
// The gold pool's claim screen: the pool's gold once, or three times for a
// video; the video button first, the plain claim button after 3 s. The claim
// empties the pool before the gold is sent, so it pays once. The screen has
// no other way out than a claim.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "engine/core/Math.h"

class OnlineRevenueView;

class OnlineRevenueViewMediator : public ScreenMediator<OnlineRevenueView> {
 public:
  static constexpr const char* NAME = "OnlineRevenueViewMediator";
  static constexpr const char* kVideoScene = "reward_goldpool";
  static constexpr int kVideoFactor = 3;

  explicit OnlineRevenueViewMediator(OnlineRevenueView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  bool isInit = false;      // the screen is open
  engine::Vector3 pos;      // where the claimed gold flies from: the menu's gold pool button

 private:
  void Init();
  void ShowAmounts();
  void Claim(int factor);
};
