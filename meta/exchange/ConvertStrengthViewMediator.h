#pragma once
// The energy exchange: one energy per diamond. The video offer of energy comes
// with the ad and purchase modules.

#include "meta/exchange/DiamondExchangeMediator.h"

class ConvertStrengthView;

class ConvertStrengthViewMediator : public DiamondExchangeMediator<ConvertStrengthView> {
 public:
  static constexpr const char* NAME = "ConvertStrengthViewMediator";
  static constexpr int strengthCount = 10;  // the energy label of the video offer

  explicit ConvertStrengthViewMediator(ConvertStrengthView& view) : DiamondExchangeMediator(NAME, view) {}

  void OnRegister() override;

 protected:
  // 10 from 10 diamonds on, 6 with 6 to 9, else 1.
  int StartCount(int diamonds) const override { return diamonds >= 10 ? 10 : diamonds >= 6 ? 6 : 1; }
  void ShowAmount() override;
};
