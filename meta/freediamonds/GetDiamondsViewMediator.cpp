#include "meta/freediamonds/GetDiamondsViewMediator.h"

#include "meta/freediamonds/GetDiamondsView.h"

std::vector<std::string> GetDiamondsViewMediator::ListNotificationInterests() {
  return {RegistEvent("GETDIAMONDS_VIEW_INIT", [](const auto&) {})};
}

void GetDiamondsViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_close.get(), "ui_viewClose");
}
