#include "meta/shop/ShopMediator.h"

#include "meta/shop/ShopView.h"

std::vector<std::string> ShopMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {
      RegistEvent("SHOP_VIEW_INIT", [this](const NotificationPtr&) { Init(); }),
      RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const NotificationPtr&) {}),
  };
}

void ShopMediator::OnRegister() {
  Mediator::OnRegister();
  HideOnClick(component().close.get(), "ui_button", [this] { _isInit = false; });
}

void ShopMediator::Init() {
  _isInit = true;
  for (const auto& effect : component().DiamondEffectParents) effect->gameObject()->SetActive(false);
}
