#include "meta/shop/NewShopMediator.h"

#include "meta/shop/NewShopView.h"

std::vector<std::string> NewShopMediator::ListNotificationInterests() {
  return {RegistEvent("NEWSHOP_VIEW_INIT", [](const auto&) {})};
}

void NewShopMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().close.get());
}
