#include "meta/levels/SelectLevelViewMediator.h"

#include "meta/levels/SelectLevelView.h"

std::vector<std::string> SelectLevelViewMediator::ListNotificationInterests() {
  return {RegistEvent("SELECT_VIEW_INIT", [](const auto&) {})};
}

void SelectLevelViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_back.get(), "ui_viewClose");
}
