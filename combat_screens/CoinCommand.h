#pragma once
// The currency animations: reward items fly to their counter and credit a share each.

#include "core/mvc/SimpleCommand.h"

class CoinCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;
};
