#pragma once
// The loading chains. Each step is started by a notification and reports back
// with one ending in "_FINISH"; the command then starts the next step and adds
// the step's share to the loading bar. The menu chain (camera rig, sprite
// table, clips) runs once after start-up, the battle chain (level scene,
// player, enemies) after every battle start; both end in "CLEAR_LOADING".

#include "core/mvc/SimpleCommand.h"

class LoadCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;

 private:
  // The running total of the bar grows by `share`; nothing without a loading controller.
  static void AddPercent(int share);
};
