/*
 * Checks which object becomes the one facade, depending on what touches the framework first. The
 * parameterised suite makes the first access in three ways and expects the same kind of result
 * each time, an ApplicationFacade with its command table. The plain test constructs a Facade by
 * hand and expects it to hold that place until it is destroyed.
 */
#include "core/mvc/Facade.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/SimpleCommand.h"

// Every case runs in its own process, so each starts with no facade at all.
namespace Mvc::Patterns {
namespace {

struct FirstUseCase {
  const char* name;
  std::function<Interfaces::IFacade&()> firstUse;
};

void PrintTo(const FirstUseCase& c, std::ostream* os) { *os << c.name; }

class FacadeFirstUse : public testing::TestWithParam<FirstUseCase> {};

TEST_P(FacadeFirstUse, CreatesTheApplicationFacadeWithItsCommands) {
  // The first access has to happen here: the Instance() calls further down would create the facade
  // themselves if they came earlier, and the case would no longer test its own way in.
  Interfaces::IFacade& facade = GetParam().firstUse();

  EXPECT_NE(dynamic_cast<ApplicationFacade*>(&facade), nullptr);
  EXPECT_TRUE(facade.HasCommand("GAME_START"));
  EXPECT_EQ(&Facade::Instance(), &facade);
  EXPECT_EQ(&ApplicationFacade::Instance(), &facade);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, FacadeFirstUse,
    testing::Values(FirstUseCase{"FacadeInstance", []() -> Interfaces::IFacade& { return Facade::Instance(); }},
                    FirstUseCase{"ApplicationFacadeInstance",
                                 []() -> Interfaces::IFacade& { return ApplicationFacade::Instance(); }},
                    FirstUseCase{"ANotifierBeingMade",
                                 []() -> Interfaces::IFacade& {
                                   SimpleCommand command;
                                   return command.Facade();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainFacade, ServesAsTheOneFacadeWithoutCommandsWhileItLives) {
  {
    Facade plain;
    SimpleCommand command;

    EXPECT_EQ(&Facade::Instance(), &plain);
    EXPECT_EQ(&command.Facade(), &plain);
    EXPECT_FALSE(plain.HasCommand("GAME_START"));
  }
  // `plain` is destroyed at the end of the block, so this access has to make a new facade, now the
  // application's own with its commands.
  Interfaces::IFacade& game = Facade::Instance();
  EXPECT_NE(dynamic_cast<ApplicationFacade*>(&game), nullptr);
  EXPECT_TRUE(game.HasCommand("GAME_START"));
}

}  // namespace
}  // namespace Mvc::Patterns
