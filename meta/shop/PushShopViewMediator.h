#pragma once
// The push offer after a battle: the shop gun, or no ads, for real money
// whatever the shop switch says. It opens on "PUSHSHOP_VIEW_INIT" with the
// offered shop row as its body (the no-ads form, row 5) or without one (the
// row ShopManager offered). A payment grants through InAppPayManager and then
// closes the screen; a failed one leaves it open.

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

  int curShopId = 0;  // the row on show
  int curWeaponId = 0;

 private:
  void Init(int shopId);
  void BuyGun();
  void BuyNoAds();
};
