#pragma once
// The pause screen: the sound, vibration and music switches, then back into
// the battle ("GAME_CONTINUE" with "pause") or out of it ("GAME_RETURN").
// The sensitivity sliders, the audio calls, the native ad and the texts come
// with the camera, audio, ad and language modules.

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
  void Init();
  void Leave(const char* notification, const char* body);
};
