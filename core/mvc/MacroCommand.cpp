/*
 * Lets the subclass fill the list at the start of Execute, then runs the sub-commands one after
 * another on the caller's thread.
 */
#include "core/mvc/MacroCommand.h"

#include <utility>

namespace Mvc::Patterns {

void MacroCommand::Execute(const Interfaces::NotificationPtr& notification) {
  InitializeMacroCommand();
  // Taking the list into a local leaves the member empty before a sub-command runs, so another
  // Execute builds it afresh instead of doubling it.
  std::vector<Interfaces::CommandType> subCommands = std::move(m_subCommands);
  m_subCommands.clear();
  for (const Interfaces::CommandType& commandType : subCommands) commandType.Create()->Execute(notification);
}

void MacroCommand::AddSubCommand(Interfaces::CommandType commandType) { m_subCommands.push_back(commandType); }

}  // namespace Mvc::Patterns
