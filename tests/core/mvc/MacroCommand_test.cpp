/*
 * Registers a macro command with three sub-commands and checks through the shared journal that one
 * notification runs them in the order they were added.
 */
#include "core/mvc/MacroCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

using Interfaces::CommandType;
using ::testing::ElementsAre;

class StartupCommand : public Patterns::MacroCommand {
 protected:
  void InitializeMacroCommand() override {
    AddSubCommand(CommandType::Of<CountingCommand>());
    AddSubCommand(CommandType::Of<OtherCommand>());
    // Adding a type a second time shows that instances are not reused: the journal has command#1
    // first and command#2 last.
    AddSubCommand(CommandType::Of<CountingCommand>());
  }
};

class MacroCommands : public MvcFixture {};

TEST_F(MacroCommands, RunsFreshSubCommandsInTheOrderAdded) {
  facade.RegisterCommand("GAME_SIGNIN", CommandType::Of<StartupCommand>());

  facade.SendNotification("GAME_SIGNIN");

  EXPECT_THAT(Journal(), ElementsAre("command#1:GAME_SIGNIN", "other:GAME_SIGNIN", "command#2:GAME_SIGNIN"));
}

}  // namespace
}  // namespace Mvc::testing
