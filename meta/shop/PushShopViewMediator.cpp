#include "meta/shop/PushShopViewMediator.h"

#include "core/ui/Widgets.h"
#include "meta/shop/PushShopView.h"

std::vector<std::string> PushShopViewMediator::ListNotificationInterests() {
  return {RegistEvent("PUSHSHOP_VIEW_INIT", [this](const auto&) {
    Show(component().obj_noAds, false);
    Show(component().obj_gun, false);
  })};
}

void PushShopViewMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().btn_close.get());
}
