/*
 * Checks how the controller ties notification names to command classes, using commands and
 * mediators that write to a shared journal. The tests register through the facade, send a
 * notification and compare the journal's exact contents.
 */
#include "core/mvc/Controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

using Interfaces::CommandType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControllerCommands : public MvcFixture {};

TEST_F(ControllerCommands, EverySendRunsAFreshCommandThatLivesOnlyForItsExecute) {
  facade.RegisterCommand("GAME_START", CommandType::Of<CountingCommand>());

  facade.SendNotification("GAME_START");
  facade.SendNotification("GAME_START");

  EXPECT_THAT(Journal(), ElementsAre("command#1:GAME_START", "command#2:GAME_START"));
  // Both instances are gone once the sends return, so a command cannot keep state in its members
  // from one notification to the next.
  EXPECT_EQ(CountingCommand::destroyed, 2);
}

TEST_F(ControllerCommands, SecondRegistrationReplacesTheClassWithoutASecondObserver) {
  facade.RegisterCommand("GAME_PAUSE", CommandType::Of<CountingCommand>());
  facade.RegisterCommand("GAME_PAUSE", CommandType::Of<OtherCommand>());

  facade.SendNotification("GAME_PAUSE");

  // A second observer for the name would have run the new command twice and left two lines here.
  EXPECT_THAT(Journal(), ElementsAre("other:GAME_PAUSE"));
}

TEST_F(ControllerCommands, RemovedCommandNoLongerRunsAndMediatorsStillHear) {
  facade.RegisterCommand("GAME_MAIN", CommandType::Of<CountingCommand>());
  // Listens to the same name, to show that removing the command leaves other observers in place.
  Register("MainViewMediator", {"GAME_MAIN"});

  facade.RemoveCommand("GAME_MAIN");
  facade.SendNotification("GAME_MAIN");

  EXPECT_FALSE(facade.HasCommand("GAME_MAIN"));
  EXPECT_THAT(Journal(), ElementsAre("MainViewMediator:GAME_MAIN"));
}

TEST_F(ControllerCommands, NotificationBeforeAnyMediatorReachesOnlyItsCommand) {
  facade.RegisterCommand("LOAD_AUDIO", CommandType::Of<CountingCommand>());
  facade.SendNotification("LOAD_AUDIO");
  // Registered after the send; notifications are not stored or replayed for latecomers.
  auto late = Register("AudioMediator", {"LOAD_AUDIO"});

  EXPECT_THAT(Journal(), ElementsAre("command#1:LOAD_AUDIO"));
  EXPECT_THAT(late->received, IsEmpty());
}

}  // namespace
}  // namespace Mvc::testing
