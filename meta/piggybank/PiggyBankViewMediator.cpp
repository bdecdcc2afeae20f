#include "meta/piggybank/PiggyBankViewMediator.h"

#include "meta/piggybank/PiggyBankView.h"

std::vector<std::string> PiggyBankViewMediator::ListNotificationInterests() {
  return {RegistEvent("PIGGYBANK_VIEW_INIT", [](const auto&) {})};
}

void PiggyBankViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_close.get(), "ui_viewClose");
}
