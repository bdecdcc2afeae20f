#pragma once
// A command made of sub-commands, each a new object run in the order added, all with the
// same notification.

#include <vector>

#include "core/mvc/Interfaces.h"
#include "core/mvc/Notifier.h"

namespace Mvc::Patterns {

class MacroCommand : public Notifier, public Interfaces::ICommand {
 public:
  // Runs InitializeMacroCommand first: overrides are not reached from a constructor, and a
  // command runs only once anyway.
  void Execute(const Interfaces::NotificationPtr& notification) override;

 protected:
  // Adds the sub-commands.
  virtual void InitializeMacroCommand() {}
  void AddSubCommand(Interfaces::CommandType commandType);

 private:
  std::vector<Interfaces::CommandType> m_subCommands;
};

}  // namespace Mvc::Patterns
