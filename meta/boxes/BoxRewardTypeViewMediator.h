#pragma once
// The box reward screen: the reward drawn for the opened box (the offer's
// video reward, or the shelved box's, which leaves the shelf), shown in the
// group of its type (gold, energy or diamonds) and paid once by that group's
// claim button. A box that gives nothing it can show (no offer, no such
// shelved box, a type outside 1..3) pays nothing and the screen closes, logged.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class BoxRewardTypeView;

class BoxRewardTypeViewMediator : public ScreenMediator<BoxRewardTypeView> {
 public:
  static constexpr const char* NAME = "BoxRewardTypeViewMediator";
  static constexpr const char* yellow = "  <Color=#FFF962>{0}</Color>";
  static constexpr const char* blue = "  <Color=#00F0FF>{0}</Color>";
  static constexpr int kGold = 1;
  static constexpr int kEnergy = 2;
  static constexpr int kDiamond = 3;

  explicit BoxRewardTypeViewMediator(BoxRewardTypeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int rewardCount = 0;  // the amount drawn for this opening

 private:
  // [fromVideo, shelf index]
  void Init(const engine::Value& bodys);
  // Flies the reward of `type` in with `notification` from the screen's component, then closes.
  void Claim(int type, const char* notification, engine::Value amount);
  void Close();

  int _rewardType = 0;  // the type still to be paid; 0 once paid
};
