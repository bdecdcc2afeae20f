#pragma once
// The red dots of the main menu (weapon shop, daily missions, sign-in),
// re-checked and sent every second from the first sign-in of the run.

#include <array>
#include <map>
#include <memory>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"

class NoticeManager : public Singleton<NoticeManager> {
 public:
  enum class NoticeType { WeaponShop = 0, DailyMission = 1, SignIn = 2 };

  // First call: every dot off; starts the repeating check once.
  void Init();
  // Recomputes every dot and sends "NOTICE_SHOW" or "NOTICE_SHOW_CLOSE" for each.
  void CheckAndShow();
  // Recomputes the dots while the player is in the menus; in battle they keep their values.
  void CheckShowNotice();
  bool IsShow(NoticeType type) const;
  void ResetShow(NoticeType type);
  // The check period: the first entry of `time` before the first tick, else the second.
  float GetTime() const;

  std::map<NoticeType, bool> dic;
  std::array<float, 2> time{1, 3};
  int times = 0;
  std::shared_ptr<Timer> timer;

 private:
  friend class Singleton<NoticeManager>;
  NoticeManager() = default;
};
