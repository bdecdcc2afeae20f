/*
 * Exercises the delivery of notifications behind the facade: order, nesting, repeated names,
 * registration in the middle of a delivery, and failing handlers. Commands and recording mediators
 * write lines into the shared journal, which the fixture clears before each test, and comparing
 * the whole journal shows both who ran and in what order. Delivery is synchronous, so the journal
 * can be read as soon as a send returns.
 */
#include "core/mvc/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/mvc/Interfaces.h"
#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ViewDelivery : public MvcFixture {};

TEST_F(ViewDelivery, NestedSendIsDeliveredBeforeTheOuterSendReturns) {
  auto camera = Register("CameraMediator", {"LOAD_CAMERA_FINISH"});
  Register("SpriteMediator", {"LOAD_SPRITECOMPONENT"});
  camera->then = [&](const NotificationPtr&) {
    camera->SendNotification("LOAD_SPRITECOMPONENT");
    // Written after the nested send. Its place behind the SpriteMediator line shows that the inner
    // delivery was complete by then.
    Journal().push_back("CameraMediator:done");
  };

  facade.SendNotification("LOAD_CAMERA_FINISH");

  EXPECT_THAT(Journal(), ElementsAre("CameraMediator:LOAD_CAMERA_FINISH", "SpriteMediator:LOAD_SPRITECOMPONENT",
                                     "CameraMediator:done"));
}

TEST_F(ViewDelivery, CommandComesFirstThenMediatorsInRegistrationOrder) {
  facade.RegisterCommand("GAME_START", Interfaces::CommandType::Of<CountingCommand>());
  // B is registered before A, so an order by name instead of by registration would show in the
  // journal.
  Register("B", {"GAME_START"});
  Register("A", {"GAME_START"});

  facade.SendNotification("GAME_START");

  // The command number comes from a static counter that the fixture does not reset; command#1
  // holds only if no CountingCommand was made earlier in the process.
  EXPECT_THAT(Journal(), ElementsAre("command#1:GAME_START", "B:GAME_START", "A:GAME_START"));
}

TEST_F(ViewDelivery, NameListedTwiceIsDeliveredTwiceAndRemovedWhole) {
  auto hud = Register("BattleViewMediator", {"BATTLE_VIEW_HP", "BATTLE_VIEW_HP"});

  facade.SendNotification("BATTLE_VIEW_HP");
  EXPECT_THAT(Journal(), ElementsAre("BattleViewMediator:BATTLE_VIEW_HP", "BattleViewMediator:BATTLE_VIEW_HP"));

  EXPECT_EQ(facade.RemoveMediator("BattleViewMediator"), hud);
  // The two interests belong to one mediator, so its removal hook runs once, not once per listed
  // name.
  EXPECT_EQ(hud->removed, 1);
  Journal().clear();
  facade.SendNotification("BATTLE_VIEW_HP");
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(ViewDelivery, SecondMediatorOfOneNameIsIgnored) {
  auto first = Register("ShopViewMediator", {"SHOP_VIEW_INIT"});
  // Register returns the mediator it made even when the facade ignores it, so `second` is a live
  // object that was never registered.
  auto second = Register("ShopViewMediator", {"SHOP_VIEW_INIT"});

  facade.SendNotification("SHOP_VIEW_INIT");

  EXPECT_EQ(first->registered, 1);
  EXPECT_EQ(second->registered, 0);
  EXPECT_EQ(facade.RetrieveMediator("ShopViewMediator"), first);
  EXPECT_EQ(first->received.size(), 1u);
  EXPECT_THAT(second->received, IsEmpty());
}

TEST_F(ViewDelivery, MediatorRegisteredDuringADeliveryMissesIt) {
  auto early = Register("Early", {"MAIN_VIEW_INIT"});
  // Adds an observer of the very name that is being delivered at that moment.
  early->then = [&](const NotificationPtr&) { Register("Late", {"MAIN_VIEW_INIT"}); };

  facade.SendNotification("MAIN_VIEW_INIT");
  EXPECT_THAT(Journal(), ElementsAre("Early:MAIN_VIEW_INIT"));

  facade.SendNotification("MAIN_VIEW_INIT");
  // The journal is not cleared in between: the first line is from the first send, the other two
  // from the second. The second send runs `then` again, but the new "Late" finds its name taken
  // and is ignored, so there is one Late line.
  EXPECT_THAT(Journal(), ElementsAre("Early:MAIN_VIEW_INIT", "Early:MAIN_VIEW_INIT", "Late:MAIN_VIEW_INIT"));
}

TEST_F(ViewDelivery, NameNobodyObservesIsDroppedSilently) {
  Register("Listener", {"GAME_MAIN"});

  EXPECT_NO_THROW(facade.SendNotification("NOBODY_LISTENS", 5));

  EXPECT_THAT(Journal(), IsEmpty());
  // Nothing is logged either; a notification without observers is a normal case.
  EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(ViewDelivery, RemovingAnUnknownMediatorReturnsEmpty) {
  EXPECT_EQ(facade.RemoveMediator("Unknown"), nullptr);
  EXPECT_EQ(facade.RetrieveMediator("Unknown"), nullptr);
  EXPECT_FALSE(facade.HasMediator("Unknown"));
}

// An interest list that looks another mediator up must not deadlock the registration.
TEST_F(ViewDelivery, InterestListMayUseTheFacade) {
  class LookingMediator : public Patterns::Mediator {
   public:
    LookingMediator() : Mediator("LookingMediator") {}
    std::vector<std::string> ListNotificationInterests() override {
      found = Facade().HasMediator("Listener");
      return {"GAME_MAIN"};
    }
    bool found = false;
  };
  Register("Listener", {"GAME_MAIN"});
  auto looking = std::make_shared<LookingMediator>();

  facade.RegisterMediator(looking);

  EXPECT_TRUE(looking->found);
  EXPECT_TRUE(facade.HasMediator("LookingMediator"));
}

// A failing handler ends the delivery (later observers are not called), is logged with the
// notification, and still reaches the sender.
class ThrowingCommand : public Patterns::SimpleCommand {
 public:
  void Execute(const NotificationPtr&) override { throw std::runtime_error("command broke"); }
};

struct FailureCase {
  const char* name;
  std::function<void(Patterns::Facade&)> installThrower;  // before the "After" mediator
  const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::function<void(Patterns::Facade&)> MediatorThrowing(const std::function<void()>& throwIt) {
  // `throwIt` is captured by value. The parameter may refer to a temporary that is gone by the
  // time the test calls the installer, and the same holds for the inner lambda, which runs even
  // later.
  return [throwIt](Patterns::Facade& facade) {
    auto thrower = std::make_shared<RecordingMediator>("Thrower", std::vector<std::string>{"GAME_FAIL"});
    thrower->then = [throwIt](const NotificationPtr&) { throwIt(); };
    facade.RegisterMediator(thrower);
  };
}

class ViewFailure : public MvcFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ViewFailure, EndsTheDeliveryIsLoggedAndReachesTheSender) {
  GetParam().installThrower(facade);
  // Registered after the thrower, so it comes later in the delivery and would leave a line if the
  // delivery went on.
  Register("After", {"GAME_FAIL"});

  // Accepts any thrown type, because the cases throw a logic_error, an int and a runtime_error.
  EXPECT_ANY_THROW(facade.SendNotification("GAME_FAIL", "revive"));

  EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("After:GAME_FAIL")));
  // Fatal, because front() below needs at least one entry.
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  const std::string message = log.Entries().front().message;
  // A thrown value that is no exception, such as the 7, carries no message, so the log gives
  // "unknown exception" as the reason.
  EXPECT_THAT(message, HasSubstr(std::string("Delivery of GAME_FAIL stopped, a handler failed: ") + GetParam().reason));
  EXPECT_THAT(message, HasSubstr("Notification Name: GAME_FAIL\nBody:revive\nType:null"));
}

INSTANTIATE_TEST_SUITE_P(
    Throwers, ViewFailure,
    ::testing::Values(
        FailureCase{"MediatorThrowsAnException", MediatorThrowing([] { throw std::logic_error("no hit points bar"); }),
                    "no hit points bar"},
        FailureCase{"MediatorThrowsSomethingElse", MediatorThrowing([] { throw 7; }), "unknown exception"},
        FailureCase{"CommandThrows",
                    [](Patterns::Facade& facade) {
                      facade.RegisterCommand("GAME_FAIL", Interfaces::CommandType::Of<ThrowingCommand>());
                    },
                    "command broke"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewDelivery, NestedFailureIsLoggedForEachDeliveryItEnds) {
  auto outer = Register("Outer", {"GAME_SUCCESS"});
  auto inner = Register("Inner", {"GAME_RESULT"});
  Register("OuterAfter", {"GAME_SUCCESS"});
  outer->then = [&](const NotificationPtr&) { outer->SendNotification("GAME_RESULT", "success"); };
  inner->then = [](const NotificationPtr&) { throw std::runtime_error("result screen missing"); };

  // The exception first ends the GAME_RESULT delivery and is logged there, then passes through
  // Outer's handler, ends the GAME_SUCCESS delivery and is logged again. It arrives here with its
  // own type, and OuterAfter is never called.
  EXPECT_THROW(facade.SendNotification("GAME_SUCCESS"), std::runtime_error);

  EXPECT_THAT(Journal(), ElementsAre("Outer:GAME_SUCCESS", "Inner:GAME_RESULT"));
  EXPECT_TRUE(log.Contains("Delivery of GAME_RESULT stopped, a handler failed: result screen missing",
                           engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Delivery of GAME_SUCCESS stopped, a handler failed: result screen missing",
                           engine::LogLevel::Error));
}

}  // namespace
}  // namespace Mvc::testing
