#pragma once
// The daily diamond shop: six diamond rewards and three gold bonuses a day,
// and the time left until the day's reset at 05:00 (display only; the reset
// itself is the next launch's daily refresh).

#include <memory>
#include <string>
#include <vector>

#include "core/framework/Timer.h"
#include "core/ui/ScreenMediator.h"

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
  void StartCountdown();
  void ShowTime();

  bool _isInit = false;  // the items are set up
  int _curTime = 0;      // seconds shown
  std::shared_ptr<Timer> _timer;
};
