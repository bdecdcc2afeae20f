#pragma once
// The daily diamond shop: six diamond rewards and three gold bonuses a day.
// The rewards, their items, the countdown and the texts come with the shop
// manager and the ad module.

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class NewShopView;

class NewShopMediator : public ScreenMediator<NewShopView> {
 public:
  static constexpr const char* NAME = "NewShopMediator";

  explicit NewShopMediator(NewShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;
};
