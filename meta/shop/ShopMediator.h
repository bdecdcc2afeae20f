#pragma once
// The shop screen: energy, no ads, the shop gun and the diamond packs. The
// prices, counts, payments, videos and their effects come with the purchase
// and ad modules; nothing sends "SHOP_VIEW_INIT".

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class ShopView;

class ShopMediator : public ScreenMediator<ShopView> {
 public:
  static constexpr const char* NAME = "ShopMediator";

  explicit ShopMediator(ShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init();

  bool _isInit = false;  // opened and not closed since
};
