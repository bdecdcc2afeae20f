#pragma once
// The energy exchange: one energy per diamond, flown to the menu's counter;
// and energy for videos, counted toward the shop's energy pack.

#include "meta/exchange/DiamondExchangeMediator.h"

class ConvertStrengthView;

class ConvertStrengthViewMediator : public DiamondExchangeMediator<ConvertStrengthView> {
 public:
  static constexpr const char* NAME = "ConvertStrengthViewMediator";
  static constexpr int strengthCount = 10;  // the energy label of the video offer
  static constexpr const char* kVideoId = "reward_revive";
  static constexpr const char* kVideoScene = "reward_energy_convert";

  explicit ConvertStrengthViewMediator(ConvertStrengthView& view) : DiamondExchangeMediator(NAME, view) {}

  void OnRegister() override;

 protected:
  void SetTexts() override;
  // 10 from 10 diamonds on, 6 with 6 to 9, else 1.
  int StartCount(int diamonds) const override { return diamonds >= 10 ? 10 : diamonds >= 6 ? 6 : 1; }
  void ShowAmount() override;
  void Convert() override;

 private:
  // Shows a video when one is loaded; a watched one counts toward the energy pack and closes the screen.
  void WatchVideo();
};
