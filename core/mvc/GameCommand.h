#pragma once
// The game flow: menu, battle start, pause, continue, fail, win, result and teardown.

#include "core/mvc/SimpleCommand.h"

class GameCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;
};
