#pragma once
// The seven-day sign-in screen: the seven days with their diamonds and the
// claimed marks, today's highlight, and today's claim: plain, doubled by a
// video, or the first cycle's gun on its seventh day. A claim goes through
// SignInManager, which refuses a day already signed, so a second tap or a
// video that ends after a claim pays nothing.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class SignInView;

class SignInMediator : public ScreenMediator<SignInView> {
 public:
  static constexpr const char* NAME = "SignInMediator";
  static constexpr const char* kVideoScene = "reward_signin";

  explicit SignInMediator(SignInView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int days = 7;

 private:
  void SetTexts();
  void Fill();
  // The gun cell in the seventh place while the first cycle's gun waits.
  void FillGunCycle(int day, bool signed_);
  // Claims today's diamonds times `multiplier`, then shows the day as signed.
  void Claim(int multiplier);
  void ShowSigned();
  void ShowVideoButtonState();

  bool _isInit = false;  // filled since it was last closed
};
