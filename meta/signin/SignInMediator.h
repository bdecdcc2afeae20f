#pragma once
// The seven-day sign-in screen. Filling the days from the sign-in state, the
// claims, the video and the texts come with the sign-in manager and the ad
// module; for now every opening starts from no highlight and no claimed mark.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class SignInView;

class SignInMediator : public ScreenMediator<SignInView> {
 public:
  static constexpr const char* NAME = "SignInMediator";

  explicit SignInMediator(SignInView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

  int days = 7;

 private:
  void Fill();

  bool _isInit = false;  // filled since it was last closed
};
