#pragma once
// A finished video: restarts the interstitial clock and counts towards the video cap.

#include "core/mvc/SimpleCommand.h"

class AdsCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;
};
