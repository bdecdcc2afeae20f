#include "combat_screens/pause/PauseViewMediator.h"

#include "combat_screens/pause/PauseView.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/SwitchPair.h"

void PauseViewMediator::OnRegister() {
  Mediator::OnRegister();
  PauseViewComponent& c = component();
  GameExtensions::AddListenerWithSound(
      c.btn_close.get(), [this] { Leave("GAME_CONTINUE", "pause"); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_back.get(), [this] { Leave("GAME_RETURN", nullptr); }, "ui_button");
  BindSwitch(c.btn_soundOn, c.btn_soundOff, GameGlobalData::isSound);
  BindSwitch(c.btn_shakeOn, c.btn_shakeOff, GameGlobalData::IsShake);
  BindSwitch(c.btn_musicOn, c.btn_musicOff, GameGlobalData::isMusic);
}

void PauseViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() == "PAUSE_VIEW_INIT") Init();
}

void PauseViewMediator::Init() {
  PauseViewComponent& c = component();
  ShowSwitch(c.btn_soundOn, c.btn_soundOff, GameGlobalData::isSound);
  ShowSwitch(c.btn_shakeOn, c.btn_shakeOff, GameGlobalData::IsShake);
  ShowSwitch(c.btn_musicOn, c.btn_musicOff, GameGlobalData::isMusic);
}

void PauseViewMediator::Leave(const char* notification, const char* body) {
  view().OnHide(nullptr);
  if (body) {
    SendNotification(notification, body);
  } else {
    SendNotification(notification);
  }
}
