#pragma once
// The continue screen after the player's hit points ran out. The very first
// offer is a free revive without a time limit; every later one runs an 8 s
// countdown with a revive by video or by 10 diamonds and a give-up button
// that fades in after 4 s. A revive sends "GAME_CONTINUE" with "revive";
// giving up or running out of time lets the player die (PlayerManager.Death),
// which ends the battle lost. A video that ends after the offer has closed
// revives nobody.

#include <string>
#include <vector>

#include "combat_screens/AdOffer.h"
#include "core/ui/ScreenMediator.h"

class ContinueView;

class ContinueViewMediator : public ScreenMediator<ContinueView> {
 public:
  static constexpr const char* NAME = "ContinueViewMediator";

  explicit ContinueViewMediator(ContinueView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int continueDiamond = 10;  // the price of a revive
  float giveUpTime = 3;      // seconds before the give-up button fades in
  float continueTime = 8;    // seconds of the paid offer

 private:
  void SetTexts();
  void Init();
  void UpdateTime(double time);
  void SetGiveUpbtnFade();
  void GiveUp();
  void ClickAds();
  void AdsCallback(bool isShow);
  void ClickDiamond();
  void ClickFreeContinue();
  void Revive();
  void ViewHide();

  AdOffer _offer{"ContinueView"};
};
