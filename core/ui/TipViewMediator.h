#pragma once
// The toast: "TIP_VIEW_SHOW" with [text, seconds] queues the text; the head of
// the queue fades in over a quarter of the seconds, holds for half and fades
// out over the last quarter, then the next follows. Every toast of one run
// lasts as long as the first toast of the run asked.

#include <deque>
#include <string>
#include <vector>

#include "core/ui/ScreenMediator.h"

class TipView;

class TipViewMediator : public ScreenMediator<TipView> {
 public:
  static constexpr const char* NAME = "TipViewMediator";

  explicit TipViewMediator(TipView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override { return {"TIP_VIEW_SHOW"}; }
  void HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) override;
  void OnRegister() override;

  // The text on screen first.
  const std::deque<std::string>& queue() const { return _animTip; }

 private:
  void RunToast(float seconds);

  std::deque<std::string> _animTip;
};
