#pragma once
// The daily diamond shop: six diamond rewards and three gold bonuses a day,
// and the time left until the day's reset at 05:00 (display only; the reset
// itself is the next launch's daily refresh).

#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"
#include "meta/DailyCountdown.h"

class NewShopView;

class NewShopMediator : public ScreenMediator<NewShopView> {
 public:
  static constexpr const char* NAME = "NewShopMediator";

  explicit NewShopMediator(NewShopView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  void Init();
  void SetupItems();
  void Refrash();

  bool _isInit = false;  // the items are set up
  DailyCountdown _countdown;
};
