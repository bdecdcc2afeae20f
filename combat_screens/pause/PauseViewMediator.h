#pragma once
// The pause screen over a running battle: the sound, vibration and music
// switches (heard and felt at once, the same path as the settings screen's),
// the aiming and scope sensitivity sliders, a native ad while it is up, and
// the two ways out: back into the battle ("GAME_CONTINUE" with "pause") or
// out of it ("GAME_RETURN").

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class PauseView;

class PauseViewMediator : public ScreenMediator<PauseView> {
 public:
  static constexpr const char* NAME = "PauseViewMediator";

  explicit PauseViewMediator(PauseView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override { return {"PAUSE_VIEW_INIT"}; }
  void HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) override;
  void OnRegister() override;

 private:
  void SetTexts();
  void Init();
  void Leave(const char* notification, const char* body);
};
