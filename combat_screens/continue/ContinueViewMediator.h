#pragma once
// The continue screen: a revive ("GAME_CONTINUE" with "revive") or giving up.
// The countdown fills its bar and text, fades the give-up button in after 3 s
// and gives up at 0. Which offer shows, the video and diamond revives, the
// player's death and the texts come with the tutorial, ad, wallet, player and
// language modules.

#include <string>
#include <vector>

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
  void Init();
  void UpdateTime(double time);
  void SetGiveUpbtnFade();
  void GiveUp();
  void ClickFreeContinue();
  void ViewHide();
};
