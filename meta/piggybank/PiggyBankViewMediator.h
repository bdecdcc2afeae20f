#pragma once
// The piggy bank: the diamonds saved from wins, paid out by one purchase or ten
// videos. The bank's state, the payouts and the texts come with the piggy-bank,
// purchase and ad modules.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class PiggyBankView;

class PiggyBankViewMediator : public ScreenMediator<PiggyBankView> {
 public:
  static constexpr const char* NAME = "PiggyBankViewMediator";

  explicit PiggyBankViewMediator(PiggyBankView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
};
