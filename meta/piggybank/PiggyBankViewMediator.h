#pragma once
// The piggy bank: the diamonds saved from wins, paid out once the bank holds
// 150 by one purchase (of the price shown, the shop row's) or, where the
// real-money shop is off, by ten videos. A payout empties the bank; the
// purchase's payout is InAppPayManager's grant, made before this screen closes.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class PiggyBankView;

class PiggyBankViewMediator : public ScreenMediator<PiggyBankView> {
 public:
  static constexpr const char* NAME = "PiggyBankViewMediator";
  static constexpr const char* kVideoScene = "reward_adddiamond";

  explicit PiggyBankViewMediator(PiggyBankView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init();
  void ShowVideoCount();
  void Buy();
  void WatchVideo();
  void Close();
};
