#pragma once
// The gold exchange: diamonds into gold, at a third of the newest level's
// first-win gold per diamond; the gold flies to the menu's counter.

#include "meta/exchange/DiamondExchangeMediator.h"

class ConvertCoinView;

class ConvertCoinViewMediator : public DiamondExchangeMediator<ConvertCoinView> {
 public:
  static constexpr const char* NAME = "ConvertCoinViewMediator";

  explicit ConvertCoinViewMediator(ConvertCoinView& view) : DiamondExchangeMediator(NAME, view) {}

  // Gold per diamond: trunc(trunc(first-win gold of the newest level) / 3), in single precision.
  static int Rate();

 protected:
  void SetTexts() override;
  // 5 from 5 diamonds on, else 1.
  int StartCount(int diamonds) const override { return diamonds > 4 ? 5 : 1; }
  void ShowAmount() override;
  void Convert() override;
};
