#pragma once
// The loading chains: each finished step starts the next and fills the loading bar.

#include "core/mvc/SimpleCommand.h"

class LoadCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;
};
