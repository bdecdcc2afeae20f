#include "combat_screens/tryuse/TryUseViewMediator.h"

#include "combat_screens/tryuse/TryUseView.h"
#include "core/ui/GameExtensions.h"

std::vector<std::string> TryUseViewMediator::ListNotificationInterests() {
  return {RegistEvent("TRYUSW_VIEW_INIT", [this](const auto& n) { curWeaponId = n->Body().AsInt(); })};
}

void TryUseViewMediator::OnRegister() {
  Mediator::OnRegister();
  GameExtensions::AddListenerWithSound(
      component().btn_close.get(), [this] { Exit(); }, "ui_viewClose");
  GameExtensions::AddListenerWithSound(
      component().btn_close_top.get(), [this] { Exit(); }, "ui_viewClose");
}

void TryUseViewMediator::Exit() {
  view().OnHide(nullptr);
  SendNotification("GAME_START");
}
