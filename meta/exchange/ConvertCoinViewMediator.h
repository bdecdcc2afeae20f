#pragma once
// The gold exchange: diamonds into gold. The rate comes with the level rewards.

#include "meta/exchange/DiamondExchangeMediator.h"

class ConvertCoinView;

class ConvertCoinViewMediator : public DiamondExchangeMediator<ConvertCoinView> {
 public:
  static constexpr const char* NAME = "ConvertCoinViewMediator";

  explicit ConvertCoinViewMediator(ConvertCoinView& view) : DiamondExchangeMediator(NAME, view) {}

 protected:
  // 5 from 5 diamonds on, else 1.
  int StartCount(int diamonds) const override { return diamonds > 4 ? 5 : 1; }
};
