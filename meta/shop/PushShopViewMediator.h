#pragma once
// The push offer: the shop gun or no ads, paid with real money. The offered
// row, its price, the gun's name and the payment come with the shop manager,
// the purchase module and the player's guns.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class PushShopView;

class PushShopViewMediator : public ScreenMediator<PushShopView> {
 public:
  static constexpr const char* NAME = "PushShopViewMediator";

  explicit PushShopViewMediator(PushShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
};
