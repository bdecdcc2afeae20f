#pragma once
// Base of the game's commands. A new command runs for every notification mapped to its
// class and lives only for that one Execute.

#include "core/mvc/Interfaces.h"
#include "core/mvc/Notifier.h"

namespace Mvc::Patterns {

class SimpleCommand : public Notifier, public Interfaces::ICommand {
 public:
  void Execute(const Interfaces::NotificationPtr& notification) override {}
};

}  // namespace Mvc::Patterns
